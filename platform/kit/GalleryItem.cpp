#include "platform/kit/GalleryItem.h"

#include "platform/ui/Graphics.h"

void GalleryItem::Draw(Graphics& graphics, const CRect& cell, bool, bool) const
{
    CRect text{cell.left + 4, cell.top, cell.right - 4, cell.bottom};
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    graphics.DrawText(m_caption, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
