#pragma once
#include "platform/ui/Color.h"
#include "platform/util/Geometry.h"

class Graphics;

// Small marks of the alert grids, drawn rather than loaded.
namespace AlertGridPainting {

// A filled arrow, up and green for buy (side 1), down and red otherwise,
// `size` pixels square at `topLeft`.
void DrawSideArrow(Graphics& dc, CPoint topLeft, int size, int side);
// A cloud 24 x 16 whose left edge is 26 pixels before `cellRight`, centred
// in the row: white filled on dark backgrounds, a black outline on light.
void DrawCloudMark(Graphics& dc, int cellRight, const CRect& row, COLORREF background);

} // namespace AlertGridPainting
