/*
 * Flows a gallery's items into rows of cells and finds the cell under a point. Cells yields one
 * rectangle per item in item order, so a cell's index is also its item's; the height of the given
 * rectangle is not consulted, and rows may run past its bottom.
 */
#include "platform/kit/GalleryGrid.h"

#include "platform/kit/ControlGalleryItems.h"

#include <algorithm>

namespace {

constexpr int DefaultItemHeight = 20;

} // namespace

std::vector<CRect> GalleryGrid::Cells(const ControlGalleryItems& items, const CRect& rect)
{
    std::vector<CRect> cells;
    int x = rect.left;
    int y = rect.top;
    int rowHeight = 0;
    const auto newRow = [&] {
        y += rowHeight;
        x = rect.left;
        rowHeight = 0;
    };
    for (int i = 0; i < items.GetItemCount(); ++i) {
        const GalleryItem& item = *items.GetItem(i);
        CSize size = item.GetSize();
        if (size.cx <= 0 || size.cy <= 0)
            size = items.GetItemSize();
        if (size.cy <= 0)
            size.cy = DefaultItemHeight;
        if (item.IsLabel() || size.cx <= 0)
            size.cx = rect.Width();
        // In a width of 100, items 40 wide sit at 0 and 40, and the third wraps. An item wider
        // than the row stays where it is when the row is still empty, so no blank row precedes it.
        if (x > rect.left && (item.IsLabel() || x + size.cx > rect.right))
            newRow();
        cells.push_back({x, y, x + size.cx, y + size.cy});
        x += size.cx;
        rowHeight = std::max(rowHeight, size.cy);
        if (item.IsLabel())
            newRow();
    }
    return cells;
}

int GalleryGrid::HitTest(const std::vector<CRect>& cells, CPoint point)
{
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].PtInRect(point))
            return static_cast<int>(i);
    return -1;
}
