/*
 * Draws gallery backgrounds, scroll bars and scroll buttons in the palette's colours.
 * DrawScrollBar paints from back to front: bar, arrows, a pressed page area, then the thumb.
 * ArrowState and ThumbState reduce the bar's hot and pressed parts to small numbers, from which
 * the drawing methods choose fill, frame and glyph. Nothing is kept between calls; the palette is
 * fetched anew for each drawing.
 */
#include "ribbon/ControlGalleryPaintManagerEx.h"

#include "platform/kit/GalleryScrollBar.h"
#include "platform/kit/PaintManager.h"
#include "platform/ui/Graphics.h"
#include "ribbon/KitColor.h"

namespace {

// DrawThumb subtracts 4, half of this, to centre the gripper; the two must change together.
constexpr int kGripperSize = 8;
// A thumb at most this long shows no gripper.
constexpr int kGripperMinThumb = 10;

const KitPalette& Palette() { return PaintManager::Get().GetPalette(); }

// The parts lie one pixel in from the bar's long sides.
CRect Inside(const CRect& part) { return {part.left + 1, part.top, part.right - 1, part.bottom}; }

} // namespace

int ControlGalleryPaintManagerEx::ArrowState(const GalleryScrollBar& bar, int part)
{
    // A disabled bar reports 0 even with the mouse over it, so its arrows get neither frame nor
    // fill.
    if (!bar.IsEnabled() || (bar.GetHot() == kGalleryHitNone && bar.GetPressed() == kGalleryHitNone))
        return 0;
    // Pressed is tested before hot, because an arrow held under the mouse can be both and should
    // show as pressed.
    if (bar.GetPressed() == part)
        return 3;
    if (bar.GetHot() == part)
        return 2;
    return 1;
}

int ControlGalleryPaintManagerEx::ThumbState(const GalleryScrollBar& bar)
{
    if (bar.GetPressed() == kGalleryHitThumb)
        return 2;
    return bar.GetHot() == kGalleryHitThumb ? 1 : 0;
}

void ControlGalleryPaintManagerEx::FillControl(Graphics& graphics, const ControlGallery& gallery, const CRect& rect,
                                               bool inPopup)
{
    // Only galleries in a popup bar take the theme's popup colour; the others keep the base
    // class's background.
    if (!inPopup) {
        ControlGalleryPaintManager::FillControl(graphics, gallery, rect, inPopup);
        return;
    }
    graphics.FillSolidRect(rect, KitColor(kPopupGalleryColor));
}

void ControlGalleryPaintManagerEx::DrawScrollBar(Graphics& graphics, const GalleryScrollBar& bar)
{
    if (bar.GetRect().IsRectEmpty())
        return;
    const KitPalette& palette = Palette();
    graphics.FillSolidRect(bar.GetRect(), palette.barBack);
    DrawArrow(graphics, bar, true);
    DrawArrow(graphics, bar, false);
    // A disabled bar ends here, with its background and grey arrows but no thumb.
    if (!bar.IsEnabled())
        return;
    for (const bool before : {true, false}) {
        const int part = before ? kGalleryHitPageUp : kGalleryHitPageDown;
        // Page areas are filled only while pressed; a merely hot one keeps the bar's background.
        if (bar.GetPressed() == part)
            graphics.FillSolidRect(Inside(bar.GetPageRect(before)), palette.controlCheckedBack);
    }
    DrawThumb(graphics, bar);
}

void ControlGalleryPaintManagerEx::DrawArrow(Graphics& graphics, const GalleryScrollBar& bar, bool first)
{
    const KitPalette& palette = Palette();
    const CRect button = Inside(bar.GetArrowRect(first));
    const int state = ArrowState(bar, first ? kGalleryHitLineUp : kGalleryHitLineDown);
    // While the thumb is dragged and neither arrow is hot, both are in state 1: a plain frame and
    // no fill. States 2 and 3 add a fill and an accent frame.
    if (state >= 2)
        graphics.FillSolidRect(button, state == 3 ? palette.controlCheckedBack : palette.controlHotBack);
    if (state >= 1)
        graphics.DrawRectangle(button, Pen{Pen::Solid, 1, state == 1 ? palette.controlBorder : palette.accent});
    // Disabled, normal, and lit glyphs.
    const COLORREF glyph = !bar.IsEnabled() ? palette.controlDisabledText
                           : state == 0     ? palette.groupCaptionText
                                            : palette.controlText;
    DrawArrowGlyph(graphics, button, first, glyph);
}

void ControlGalleryPaintManagerEx::DrawScrollButton(Graphics& graphics, const CRect& button, int part, int state)
{
    const KitPalette& palette = Palette();
    // The states are compared one by one, not with >= 2 as in DrawArrow, because here 4 means
    // disabled and must not look lit. Unlike an arrow of the scroll bar, this button has a frame
    // in every state.
    graphics.FillSolidRect(button, state == 3 ? palette.controlCheckedBack : state == 2 ? palette.controlHotBack : palette.barBack);
    graphics.DrawRectangle(button, Pen{Pen::Solid, 1, state == 2 || state == 3 ? palette.accent : palette.controlBorder});
    const COLORREF glyph = state == 4 ? palette.controlDisabledText : state == 0 ? palette.groupCaptionText : palette.controlText;
    DrawButtonGlyph(graphics, button, part, glyph);
}

void ControlGalleryPaintManagerEx::DrawThumb(Graphics& graphics, const GalleryScrollBar& bar)
{
    const CRect thumb = Inside(bar.GetThumbRect());
    if (thumb.IsRectEmpty())
        return;
    const KitPalette& palette = Palette();
    const int state = ThumbState(bar);
    const COLORREF fill = state == 2 ? palette.accent : state == 1 ? palette.groupCaptionText : palette.controlBorder;
    graphics.FillSolidRect(thumb, fill);
    if (thumb.Height() <= kGripperMinThumb)
        return;
    // Three ridges in the 8 x 8 square on the thumb's centre.
    const int left = thumb.left + thumb.Width() / 2 - 4;
    // A thumb from 100 to 130 gives top = 100 + 15 - 4 = 111 and ridges at 113, 115 and 117. The
    // shortest thumb that gets here is 11 high, which still holds all three.
    const int top = thumb.top + thumb.Height() / 2 - 4;
    const Pen ridge{Pen::Solid, 1, palette.barBack};
    for (int y = top + 2; y < top + kGripperSize; y += 2)
        graphics.DrawLine({left, y}, {left + kGripperSize, y}, ridge);
}
