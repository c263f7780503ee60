#pragma once
#include "platform/util/Geometry.h"

class Graphics;

// The About box's picture, drawn by the program itself: the program's name
// over a light sky with a quote line and a few candles.
class AboutPicture {
public:
    static constexpr CSize kSize{400, 200};

    // Paints the picture with its top-left corner at (0, 0).
    static void Paint(Graphics& graphics);
};
