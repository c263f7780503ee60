/*
 * Draws a gallery row with an optional image and a caption beside it, in the current palette's
 * colours and font.
 */
#include "ribbon/ImageControlGalleryItem.h"

#include "platform/kit/PaintManager.h"
#include "platform/ui/Graphics.h"

namespace {

constexpr int kImageLeft = 3;
constexpr int kTextGap = 6;

} // namespace

ImageControlGalleryItem::ImageControlGalleryItem(const std::wstring& text, std::shared_ptr<const Image> image,
                                                 int indent)
    : m_image(std::move(image)), m_indent(indent)
{
    SetCaption(text);
}

int ImageControlGalleryItem::GetTextOffset() const
{
    // A 16-pixel image puts the text at 16 + 6 = 22, and so does an indent of 16 without an image,
    // which lines up rows with and without images.
    if (m_image && !m_image->IsNull())
        return m_image->GetWidth() + kTextGap;
    return m_indent > 0 ? m_indent + kTextGap : 0;
}

void ImageControlGalleryItem::Draw(Graphics& graphics, const CRect& cell, bool selected, bool checked) const
{
    const KitPalette& palette = PaintManager::Get().GetPalette();
    // Selected wins over checked when both are set.
    if (selected || checked)
        graphics.FillSolidRect(cell, selected ? palette.controlHotBack : palette.controlCheckedBack);
    // Centred vertically: in a 22-pixel row a 16-pixel image starts 3 pixels down.
    if (m_image && !m_image->IsNull())
        graphics.DrawImage(*m_image, {cell.left + kImageLeft, cell.top + (cell.Height() - m_image->GetHeight()) / 2});
    graphics.Save();
    CRect text{cell.left + GetTextOffset(), cell.top, cell.right - kImageLeft, cell.bottom};
    // The format has no ellipsis, so a long caption is cut at this rectangle.
    graphics.IntersectClipRect(text);
    graphics.SetFont(palette.font);
    PaintManager::Get().DrawCaptionText(graphics, GetCaption(), text, palette.controlText,
                                        DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    graphics.Restore();
}
