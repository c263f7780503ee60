#pragma once
#include "platform/util/Geometry.h"

#include <vector>

// Where module windows lie in a panel. Rectangles are in the panel view's
// client coordinates; a window's rectangle is its client area, its frame
// (WndFrame) lies around it.
class PanelWindowPlacement {
public:
    // The rectangle of a new window in a view of `area`, beside the frames
    // already shown (`taken`): the first free cell of a two-by-two grid,
    // else a cascade step from the top-left corner that no frame starts at.
    static CRect NewWindowRect(const CRect& area, const std::vector<CRect>& taken);
    // A saved rectangle, made no larger than the view and moved inside it
    // with its frame.
    static CRect KeptInView(const CRect& saved, const CRect& area);
};
