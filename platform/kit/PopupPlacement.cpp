#include "platform/kit/PopupPlacement.h"

namespace {

// `preferred` unless the popup there reaches the bottom or the right edge;
// on each axis that it reaches, `flipped` instead.
CPoint Fit(CPoint preferred, CPoint flipped, CSize size, const CRect& workArea)
{
    CPoint at = preferred;
    if (at.y + size.cy >= workArea.bottom)
        at.y = flipped.y;
    if (at.x + size.cx >= workArea.right)
        at.x = flipped.x;
    return at;
}

} // namespace

CPoint PopupPlacement::Below(const CRect& anchor, CSize size, const CRect& workArea)
{
    return Fit({anchor.left, anchor.bottom}, {anchor.right - size.cx, anchor.top - size.cy}, size, workArea);
}

CPoint PopupPlacement::Beside(const CRect& anchor, CSize size, const CRect& workArea)
{
    return Fit({anchor.right, anchor.top}, {anchor.left - size.cx, anchor.bottom - size.cy}, size, workArea);
}
