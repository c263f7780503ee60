#pragma once
#include "platform/ui/Color.h"
#include "platform/util/Geometry.h"

class Graphics;
class Image;

// The pictures of the alert windows, read once from the program's images.
namespace AlertGridPainting {

// Picture ids.
inline constexpr unsigned kBuyArrow = 361;
inline constexpr unsigned kSellArrow = 362;
inline constexpr unsigned kCloudOnDark = 1446;
inline constexpr unsigned kCloudOnLight = 1505;
inline constexpr unsigned kAddExpression = 1470;
// The expression rows' strip of 14 x 14 icons: the operators, then the
// remove button on a row that is not selected and on the selected row.
inline constexpr unsigned kExpressionIcons = 327;
inline constexpr int kExpressionIconSize = 14;
inline constexpr int kRemoveIcon = 6;
inline constexpr int kRemoveSelectedIcon = 7;

// The text of the grids' "add" buttons and links.
inline constexpr COLORREF kAddText = RGB(16, 64, 100);

// The image of the id, read on first use (UI thread); a null image when it
// is missing (logged once by the reader).
const Image& Picture(unsigned pngId);

// The grid's side arrow, 10 x 10: up and green for buy (side 1), down and red
// otherwise, at `topLeft`.
void DrawSideArrow(Graphics& dc, CPoint topLeft, int side);
// The cloud 24 x 16 whose left edge is 26 pixels before `cellRight`, centred
// in the row: white filled on dark backgrounds, a black outline on light.
void DrawCloudMark(Graphics& dc, int cellRight, const CRect& row, COLORREF background);

} // namespace AlertGridPainting
