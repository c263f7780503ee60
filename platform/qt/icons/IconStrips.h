#pragma once
#include "platform/qt/icons/Glyphs.h"

#include <vector>

// One PNG resource: icons of one size side by side, icon i of the strip
// going to the i-th command the program gives it.
struct IconStrip {
    int pngId = 0;
    int size = 16;
    std::vector<Glyphs::Glyph> glyphs;
};

// Every strip the ribbon and the application menu name.
std::vector<IconStrip> AllIconStrips();
