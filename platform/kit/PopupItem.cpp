/*
 * Measures and paints one popup item. CalculateSize enlarges the rectangle to the wrapped caption;
 * Draw paints button background, icon and text into it, in that order. Both use the palette's
 * font, so measured and drawn text agree.
 */
#include "platform/kit/PopupItem.h"

#include "platform/kit/ImageManager.h"
#include "platform/kit/PaintManager.h"
#include "platform/ui/Graphics.h"

#include <algorithm>

namespace {

constexpr int kIconSize = 16;

} // namespace

PopupItem::PopupItem(const CRect& rect, std::wstring caption) : m_rect(rect), m_caption(std::move(caption)) {}

// Rich text and the icon do not count here; an item without a caption keeps its size.
void PopupItem::CalculateSize(Graphics& graphics)
{
    if (m_caption.empty())
        return;
    graphics.Save();
    graphics.SetFont(PaintManager::Get().GetPalette().font);
    // DT_CALCRECT paints nothing but changes the rectangle passed in, hence the copy. The wrapping
    // flags must match those in Draw, or the lines break elsewhere.
    CRect needed = m_rect;
    graphics.DrawText(m_caption, needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    graphics.Restore();
    GrowTo({needed.Width(), needed.Height()});
}

void PopupItem::GrowTo(CSize size)
{
    // With left 10 and right 50, a width of 60 moves right to 70; a width of 30 leaves it at 50.
    m_rect.right = std::max(m_rect.right, m_rect.left + size.cx);
    m_rect.bottom = std::max(m_rect.bottom, m_rect.top + size.cy);
}

void PopupItem::Draw(Graphics& graphics, const ImageManager& images, bool hot, bool pressed) const
{
    const KitPalette& palette = PaintManager::Get().GetPalette();
    if (m_button && (hot || pressed)) {
        graphics.FillSolidRect(m_rect, pressed ? palette.controlCheckedBack : palette.controlHotBack);
        graphics.DrawRectangle(m_rect, Pen{Pen::Solid, 1, palette.controlBorder});
    }
    if (m_iconId != 0) {
        if (const auto icon = images.GetIconImage(m_iconId, kIconSize)) {
            const int left = m_rect.left + (m_rect.Width() - kIconSize) / 2;
            const int top = m_rect.top + (m_rect.Height() - kIconSize) / 2;
            const CRect dest{left, top, left + kIconSize, top + kIconSize};
            graphics.DrawImage(*icon->strip, dest, icon->source);
        }
    }
    if (m_richText) {
        m_richText->Draw(graphics, m_rect, palette.controlText);
    } else if (!m_caption.empty()) {
        graphics.Save();
        graphics.SetFont(palette.font);
        PaintManager::Get().DrawCaptionText(graphics, m_caption, m_rect, palette.controlText,
                                            DT_WORDBREAK | DT_NOPREFIX);
        graphics.Restore();
    }
}
