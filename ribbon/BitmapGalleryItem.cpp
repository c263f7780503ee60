/*
 * Draws a gallery item as a picture, with its caption in a grey strip above when there is one and
 * the cell has room. Both constructors end in the lazy one, which fixes the item's size from the
 * picture and the caption. Draw centres the block, paints strip, picture area, frame and text in
 * that order, and hands an item without a picture to the base class.
 */
#include "ribbon/BitmapGalleryItem.h"

#include "platform/ui/Graphics.h"

namespace {

constexpr COLORREF kCaptionStrip = 0xE0E0E0;
constexpr COLORREF kCaptionText = 0x606060;
// COLORREF keeps blue in the high byte, so 0x3694F2 is red F2, green 94, blue 36: an orange.
constexpr COLORREF kSelectedOuter = 0x3694F2;
constexpr COLORREF kCheckedOuter = 0x1048EF;
constexpr COLORREF kMarkedInner = 0x94E2FF;
constexpr COLORREF kPlainFrame = 0xC0C0C0;

CRect Inflated(const CRect& rect, int by)
{
    return {rect.left - by, rect.top - by, rect.right + by, rect.bottom + by};
}

void DrawFrame(Graphics& graphics, const CRect& around, bool selected, bool checked)
{
    // Selection wins over the check for the outer colour when both hold; the inner line is the
    // same for both.
    if (selected || checked) {
        graphics.DrawRectangle(Inflated(around, 2), Pen{Pen::Solid, 1, selected ? kSelectedOuter : kCheckedOuter});
        graphics.DrawRectangle(Inflated(around, 1), Pen{Pen::Solid, 1, kMarkedInner});
    } else {
        graphics.DrawRectangle(Inflated(around, 1), Pen{Pen::Solid, 1, kPlainFrame});
    }
}

} // namespace

BitmapGalleryItem::BitmapGalleryItem(std::shared_ptr<const Image> image, const std::wstring& caption,
                                     COLORREF background)
    : BitmapGalleryItem(std::make_shared<const LazyImage>(std::move(image)), caption, background)
{
}

// m_image is never null afterwards: a null pointer becomes a LazyImage holding nothing, so the
// other methods need only ask IsNull().
BitmapGalleryItem::BitmapGalleryItem(std::shared_ptr<const LazyImage> image, const std::wstring& caption,
                                     COLORREF background)
    : m_image(image ? std::move(image) : std::make_shared<const LazyImage>(nullptr)), m_background(background)
{
    // The caption must be set before the size is worked out, because SizeFor adds the strip only
    // for a non-empty caption.
    SetCaption(caption);
    if (!m_image->IsNull())
        SetSize(SizeFor({m_image->GetWidth(), m_image->GetHeight()}, !GetCaption().empty()));
}

CSize BitmapGalleryItem::SizeFor(CSize image, bool captioned)
{
    // A 32 x 32 picture gives 36 x 36, or 36 x 53 with the 17-pixel strip.
    return {image.cx + 4, image.cy + 4 + (captioned ? CaptionHeight : 0)};
}

void BitmapGalleryItem::Draw(Graphics& graphics, const CRect& cell, bool selected, bool checked) const
{
    if (m_image->IsNull()) {
        GalleryItem::Draw(graphics, cell, selected, checked);
        return;
    }
    const int width = m_image->GetWidth();
    const int height = m_image->GetHeight();
    if (GetCaption().empty() || cell.Height() < CaptionHeight + height) {
        // No room for the caption strip: the picture alone, the caption left to the tooltip.
        const int left = cell.left + (cell.Width() - width) / 2;
        const int top = cell.top + (cell.Height() - height) / 2;
        const CRect area{left, top, left + width, top + height};
        DrawImageArea(graphics, area);
        DrawFrame(graphics, area, selected, checked);
        return;
    }
    const int blockHeight = CaptionHeight + height;
    const int left = cell.left + (cell.Width() - width) / 2;
    const int top = cell.top + (cell.Height() - blockHeight) / 2;
    const CRect block{left, top, left + width, top + blockHeight};
    graphics.FillSolidRect(block, kCaptionStrip);
    DrawImageArea(graphics, {left, top + CaptionHeight, left + width, block.bottom});
    DrawFrame(graphics, block, selected, checked);
    CRect strip{left, top, left + width, top + CaptionHeight};
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    graphics.SetTextColor(kCaptionText);
    graphics.DrawText(GetCaption(), strip, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void BitmapGalleryItem::DrawImageArea(Graphics& graphics, const CRect& area) const
{
    // NoBackground has all 32 bits set, so it differs from white, 0x00FFFFFF. The fill comes
    // before the picture, which would otherwise be covered.
    if (m_background != NoBackground)
        graphics.FillSolidRect(area, m_background);
    DrawImage(graphics, CPoint{area.left, area.top});
}

void BitmapGalleryItem::DrawImage(Graphics& graphics, CPoint at) const
{
    graphics.DrawImage(*m_image->Get(), at);
}
