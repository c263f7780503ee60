#pragma once
#include "platform/ui/Color.h"

// A pen as styles store it; the style numbers are the stored ones.
struct Pen {
    enum Style : int { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5 };

    int style = Solid;
    // 0 draws one pixel wide, as 1 does.
    int width = 1;
    COLORREF color = 0;

    bool operator==(const Pen&) const = default;
};
