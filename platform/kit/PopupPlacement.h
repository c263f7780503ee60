#pragma once
#include "platform/util/Geometry.h"

// Where a popup of a given size opens next to its anchor (screen
// coordinates) inside the work area of the anchor's monitor. A popup that
// reaches the bottom edge (top + height >= bottom) opens on the other side
// vertically; one that reaches the right edge the same way horizontally.
// It is never pushed back inside the area.
class PopupPlacement {
public:
    // Below the anchor, left-aligned with it; else above it, right-aligned.
    static CPoint Below(const CRect& anchor, CSize size, const CRect& workArea);
    // Right of the anchor, top-aligned with it; else left of it,
    // bottom-aligned.
    static CPoint Beside(const CRect& anchor, CSize size, const CRect& workArea);
};
