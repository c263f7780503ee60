#pragma once
#include "platform/ui/Font.h"
#include "platform/ui/Pen.h"

#include <optional>

// What a style's numbered values may hold, so a value read from a damaged
// file or handed in by a dialog is checked before anything paints with it:
// refused (none) or brought into its range.
class StyleValueRange {
public:
    static constexpr int kMaxPenWidth = 7;
    static constexpr int kMinFontPixels = 6;
    static constexpr int kMaxFontPixels = 72;

    // 0x00BBGGRR only.
    static std::optional<int> Colour(int value);
    static int Flag(int value) { return value != 0 ? 1 : 0; }
    // One of 0..count-1.
    static std::optional<int> Choice(int value, int count);
    // A solid to dash-dot-dot line.
    static std::optional<int> LineType(int value);
    // The width 0..kMaxPenWidth, an unknown line type solid, the colour's
    // high byte cleared.
    static Pen CheckedPen(Pen pen);
    // The size within kMinFontPixels..kMaxFontPixels, the weight 100..900.
    static Font CheckedFont(Font font);
};
