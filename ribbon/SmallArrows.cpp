/*
 * Paints both arrows as short one-pixel-high rows stacked around a centre point, with the shadow
 * pixels directly below the arrow.
 */
#include "ribbon/SmallArrows.h"

#include "platform/ui/Graphics.h"
#include "ribbon/KitColor.h"

namespace {

constexpr int kArrowColour = 43;
constexpr int kShadowColour = 20;

// Halves are dropped: the default square gives (5, 5), and so does one 11 pixels wide and high.
CPoint CentreOf(const CRect* rect)
{
    const CRect area = rect ? *rect : CRect{0, 0, 10, 10};
    return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

// Both ends are inclusive, hence the + 1 on the right; equal ends paint a single pixel.
void Row(Graphics& graphics, int y, int fromX, int toX, COLORREF colour)
{
    graphics.FillSolidRect({fromX, y, toX + 1, y + 1}, colour);
}

} // namespace

void DrawSmallDownArrow(Graphics& graphics, const CRect* rect)
{
    const CPoint c = CentreOf(rect);
    const COLORREF arrow = KitColor(kArrowColour);
    const COLORREF shadow = KitColor(kShadowColour);
    Row(graphics, c.y - 1, c.x - 2, c.x + 2, arrow);
    Row(graphics, c.y, c.x - 1, c.x + 1, arrow);
    Row(graphics, c.y + 1, c.x, c.x, arrow);
    // One shadow pixel sits under the lowest arrow pixel of each of the five columns.
    for (const CPoint p : {CPoint{c.x - 2, c.y}, CPoint{c.x + 2, c.y}, CPoint{c.x - 1, c.y + 1},
                           CPoint{c.x + 1, c.y + 1}, CPoint{c.x, c.y + 2}})
        Row(graphics, p.y, p.x, p.x, shadow);
}

void DrawSmallUpArrow(Graphics& graphics, const CRect* rect)
{
    const CPoint c = CentreOf(rect);
    const COLORREF arrow = KitColor(kArrowColour);
    Row(graphics, c.y - 2, c.x, c.x, arrow);
    Row(graphics, c.y - 1, c.x - 1, c.x + 1, arrow);
    Row(graphics, c.y, c.x - 2, c.x + 2, arrow);
    Row(graphics, c.y + 1, c.x - 2, c.x + 2, KitColor(kShadowColour));
}
