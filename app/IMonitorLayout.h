#pragma once
#include "platform/util/Geometry.h"

// The monitors as the window system reports them. The window layer
// implements it; tests give a fixed layout.
class IMonitorLayout {
public:
    virtual ~IMonitorLayout() = default;
    // The work area of the monitor nearest to `rect`, screen coordinates.
    virtual CRect NearestWorkArea(const CRect& rect) const = 0;

    // `rect` moved into `workArea` and clipped to it.
    static CRect MoveAndClipRect(const CRect& rect, const CRect& workArea);
};
