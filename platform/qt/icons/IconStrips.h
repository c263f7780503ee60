#pragma once
#include "platform/qt/icons/Glyphs.h"

#include <vector>

// One PNG resource: images of one size side by side, image i of the strip
// going to the i-th command the program gives it.
struct IconStrip {
    int pngId = 0;
    // One image in pixels.
    int width = 16;
    int height = 16;
    // How many drawing units one image is wide: 16 for the square icons,
    // whatever their size.
    int gridWidth = 16;
    std::vector<Glyphs::Glyph> glyphs;
};

// Every strip the ribbon, the application menu and the dialogs name.
std::vector<IconStrip> AllIconStrips();
// The program's window icon, 256 x 256 ("AppIcon.png" of the style folder;
// its pngId is 0).
IconStrip AppIconImage();
