#pragma once
#include "platform/util/Geometry.h"

#include <vector>

class ControlGalleryItems;

// Where a gallery's items sit in its rectangle: left to right in rows,
// each item its own size or the collection's; a label takes a row of its
// own across the whole width.
class GalleryGrid {
public:
    static std::vector<CRect> Cells(const ControlGalleryItems& items, const CRect& rect);
    // The index of the cell under the point, or -1.
    static int HitTest(const std::vector<CRect>& cells, CPoint point);
};
