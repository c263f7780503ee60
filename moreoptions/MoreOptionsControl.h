#pragma once
#include <span>
#include <utility>

// One control of a "Więcej opcji" popup and the display parameter it
// writes. Check boxes send their check state, radio buttons and font-step
// buttons their fixed value, the line-type combo the pen style chosen, the
// width combo the width chosen (index + 1), a bit check box its bit set or
// cleared in the parameter; a colour control opens the colour picker.
struct MoreOptionsControl {
    enum class Kind { Check, Radio, LineType, Width, Colour, FontStep, Bit };

    unsigned id = 0;
    Kind kind = Kind::Check;
    int group = 0;
    int parameter = 0;
    // Radio and FontStep: the value sent; Bit: the bit.
    int value = 0;
    // The icon of an icon button; kSwatch for a colour swatch.
    int icon = kSwatch;
    // Whether a write is applied (font steps of charts hold without it).
    bool apply = true;
    // Whether the rows' heights change with the parameter.
    bool heights = false;

    static constexpr int kSwatch = -1;
};

// A popup's controls, its headings and lines, and its tooltips (control id,
// string id); no tooltips: the base's set.
struct MoreOptionsLayout {
    std::span<const MoreOptionsControl> controls;
    std::span<const unsigned> separators;
    std::span<const std::pair<unsigned, unsigned>> tooltips;
};
