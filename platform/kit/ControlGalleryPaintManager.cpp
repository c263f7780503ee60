/*
 * Paints the plain look of a gallery's surroundings from the palette of the current PaintManager,
 * which is fetched on each call, so nothing is cached here. The scroll bar and the three buttons
 * take their rectangles from GalleryScrollBar and GalleryView and share one arrow routine. The
 * button drawing goes through the virtual DrawScrollButton, so a subclass can restyle one button
 * and keep the loop.
 */
#include "platform/kit/ControlGalleryPaintManager.h"

#include "platform/kit/GalleryScrollBar.h"
#include "platform/kit/GalleryView.h"
#include "platform/kit/PaintManager.h"
#include "platform/ui/Graphics.h"

#include <array>

void ControlGalleryPaintManager::FillControl(Graphics& graphics, const ControlGallery& /*gallery*/, const CRect& rect,
                                             bool /*inPopup*/)
{
    graphics.FillSolidRect(rect, PaintManager::Get().GetPalette().fieldBack);
}

void ControlGalleryPaintManager::DrawScrollBar(Graphics& graphics, const GalleryScrollBar& bar)
{
    // An empty rectangle means there is no bar to draw.
    if (bar.GetRect().IsRectEmpty())
        return;
    const KitPalette& palette = PaintManager::Get().GetPalette();
    graphics.FillSolidRect(bar.GetRect(), palette.barBack);
    const COLORREF glyph = bar.IsEnabled() ? palette.controlText : palette.controlDisabledText;
    DrawArrowGlyph(graphics, bar.GetArrowRect(true), true, glyph);
    DrawArrowGlyph(graphics, bar.GetArrowRect(false), false, glyph);
    const CRect thumb = bar.GetThumbRect();
    // The thumb is inset by 2 pixels on each side: one spanning x 10 to 26 is filled from 12 to
    // 24, leaving the track visible beside it.
    if (!thumb.IsRectEmpty())
        graphics.FillSolidRect({thumb.left + 2, thumb.top, thumb.right - 2, thumb.bottom}, palette.controlBorder);
}

void ControlGalleryPaintManager::DrawScrollButtons(Graphics& graphics, const GalleryView& view,
                                                  const std::array<int, 3>& states)
{
    // The order must match that of the states: states[0] belongs to line up, states[1] to line
    // down and states[2] to the popup button.
    const std::array<int, 3> parts = {kGalleryHitLineUp, kGalleryHitLineDown, kGalleryHitPopup};
    for (std::size_t i = 0; i < parts.size(); ++i)
        DrawScrollButton(graphics, view.GetButtonRect(parts[i]), parts[i], states[i]);
}

// State 3 changes only the fill and state 4 only the glyph colour; all other states look the same
// here.
void ControlGalleryPaintManager::DrawScrollButton(Graphics& graphics, const CRect& button, int part, int state)
{
    const KitPalette& palette = PaintManager::Get().GetPalette();
    graphics.FillSolidRect(button, state == 3 ? palette.controlCheckedBack : palette.barBack);
    graphics.DrawRectangle(button, Pen{Pen::Solid, 1, palette.controlBorder});
    DrawButtonGlyph(graphics, button, part, state == 4 ? palette.controlDisabledText : palette.controlText);
}

void ControlGalleryPaintManager::DrawButtonGlyph(Graphics& graphics, const CRect& button, int part, COLORREF color)
{
    if (part != kGalleryHitPopup) {
        DrawArrowGlyph(graphics, button, part == kGalleryHitLineUp, color);
        return;
    }
    // For a 20 x 20 button at the origin the centre is (10, 10). The line lies at y 7, and the
    // arrow, moved down by 2, has its base at y 10 and its tip at y 14, so the two stay apart.
    const int x = button.left + button.Width() / 2;
    const int y = button.top + button.Height() / 2;
    graphics.DrawLine({x - 4, y - 3}, {x + 5, y - 3}, Pen{Pen::Solid, 1, color});
    DrawArrowGlyph(graphics, {button.left, button.top + 2, button.right, button.bottom + 2}, false, color);
}

void ControlGalleryPaintManager::DrawArrowGlyph(Graphics& graphics, const CRect& rect, bool up, COLORREF color)
{
    const int x = rect.left + rect.Width() / 2;
    const int y = rect.top + rect.Height() / 2;
    const int tip = up ? y - 2 : y + 2;
    const int base = up ? y + 2 : y - 2;
    const std::array<CPoint, 3> arrow = {CPoint{x - 4, base}, CPoint{x + 4, base}, CPoint{x, tip}};
    graphics.FillPolygon(arrow, color);
}
