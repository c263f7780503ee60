#pragma once
#include "platform/util/Geometry.h"

#include <functional>

// The kit's view of the screens: the work area (the screen less its panels)
// of the monitor a rectangle lies on. The window backend installs the
// source; without one there is no edge to keep away from.
class MultiMonitor {
public:
    using WorkAreaSource = std::function<CRect(const CRect&)>;

    // An empty source goes back to the unbounded area.
    static void SetWorkAreaSource(WorkAreaSource source);
    static CRect GetWorkArea(const CRect& rect);
    // The whole screen under a rectangle (work area and panels); without a
    // source, the work area: no panel is known.
    using ScreenSource = std::function<CRect(const CRect&)>;
    static void SetScreenSource(ScreenSource source);
    static CRect GetScreenRect(const CRect& rect);
};
