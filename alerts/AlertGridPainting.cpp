#include "alerts/AlertGridPainting.h"

#include "platform/ui/Graphics.h"

#include <algorithm>
#include <array>

namespace AlertGridPainting {

void DrawSideArrow(Graphics& dc, CPoint topLeft, int size, int side)
{
    const int x = topLeft.x, y = topLeft.y, mid = x + size / 2;
    if (side == 1) {
        const std::array<CPoint, 3> up{CPoint{mid, y}, CPoint{x + size, y + size}, CPoint{x, y + size}};
        dc.FillPolygon(up, RGB(0, 160, 0));
    } else {
        const std::array<CPoint, 3> down{CPoint{x, y}, CPoint{x + size, y}, CPoint{mid, y + size}};
        dc.FillPolygon(down, RGB(210, 0, 0));
    }
}

void DrawCloudMark(Graphics& dc, int cellRight, const CRect& row, COLORREF background)
{
    constexpr int height = 16;
    const bool dark = GetRValue(background) < 200;
    const int left = cellRight - 26;
    const int top = row.top + (row.Height() - height) / 2;
    // Three puffs over a flat base.
    const std::array<CPoint, 10> outline{CPoint{left + 3, top + 14}, CPoint{left + 1, top + 10}, CPoint{left + 4, top + 7},
                                         CPoint{left + 8, top + 7},  CPoint{left + 10, top + 3}, CPoint{left + 15, top + 2},
                                         CPoint{left + 18, top + 6}, CPoint{left + 22, top + 8}, CPoint{left + 23, top + 12},
                                         CPoint{left + 20, top + 14}};
    if (dark) {
        dc.FillPolygon(outline, RGB(255, 255, 255));
        return;
    }
    std::array<CPoint, 11> closed{};
    std::copy(outline.begin(), outline.end(), closed.begin());
    closed.back() = outline.front();
    dc.DrawPolyline(closed, Pen{Pen::Solid, 1, RGB(0, 0, 0)});
}

} // namespace AlertGridPainting
