#pragma once
#include <cstdint>

// The program's numbered theme colours (0-61): the window system's colour
// numbers 0-29, then the bar colours 30-61 that module windows ask for
// (30 bar face, 40 grid lines, 41 popup background, 52 inactive text...),
// each taken from the palette of the current skin.
class ThemeColors {
public:
    static constexpr int kCount = 62;
    // 0 for a number outside 0-61.
    static std::uint32_t Get(int index);
};
