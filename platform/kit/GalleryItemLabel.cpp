/*
 * Paints a caption strip in the palette's colours, for label items and, through the static
 * DrawLabel, for any other caption.
 */
#include "platform/kit/GalleryItemLabel.h"

#include "platform/kit/PaintManager.h"
#include "platform/ui/Graphics.h"

void GalleryItemLabel::Draw(Graphics& graphics, const CRect& cell, bool, bool) const
{
    DrawLabel(graphics, cell, GetCaption());
}

void GalleryItemLabel::DrawLabel(Graphics& graphics, const CRect& cell, const std::wstring& caption)
{
    const KitPalette& palette = PaintManager::Get().GetPalette();
    graphics.FillSolidRect(cell, palette.groupsBack);
    graphics.DrawLine({cell.left, cell.bottom - 1}, {cell.right, cell.bottom - 1}, Pen{Pen::Solid, 1, palette.controlBorder});
    // Strip and line are already drawn, so an empty caption still shows as a separator. Leaving
    // before Save keeps Save and Restore paired.
    if (caption.empty())
        return;
    graphics.Save();
    graphics.SetFont(palette.font);
    CRect text{cell.left + 10, cell.top, cell.right - 10, cell.bottom};
    PaintManager::Get().DrawCaptionText(graphics, caption, text, palette.controlText,
                                        DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    graphics.Restore();
}
