/*
 * Draws a pen style as a horizontal line; Draw passes its own style to the shared DrawPenLine and
 * ignores selection and check.
 */
#include "ribbon/LineTypeGalleryItem.h"

#include "platform/kit/PaintManager.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Pen.h"

void LineTypeGalleryItem::Draw(Graphics& graphics, const CRect& cell, bool, bool) const
{
    DrawPenLine(graphics, cell, m_penStyle, PaintManager::Get().GetPalette().controlText);
}

void LineTypeGalleryItem::DrawPenLine(Graphics& graphics, const CRect& rect, int penStyle, COLORREF colour)
{
    const int middle = (rect.top + rect.bottom) / 2;
    // Three units stay free at either end: a cell from 0 to 100 gets a line from 3 to 97.
    graphics.DrawLine({rect.left + 3, middle}, {rect.right - 3, middle}, Pen{penStyle, 1, colour});
}
