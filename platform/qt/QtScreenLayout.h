#pragma once
#include "platform/util/Geometry.h"

// The screens as Qt reports them, behind a header without Qt. Needs the Qt
// application (QtUIHost).
class QtScreenLayout {
public:
    // The available area of the screen under the rectangle's centre, else
    // of the primary screen; `rect` itself when Qt knows no screen.
    static CRect NearestWorkArea(const CRect& rect);
    // The whole of that screen, panels included.
    static CRect NearestScreen(const CRect& rect);
};
