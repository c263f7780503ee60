#include "platform/kit/GalleryItem.h"

#include "platform/ui/Graphics.h"

void GalleryItem::Draw(Graphics& graphics, const CRect& cell, bool, bool) const
{
    // Left-aligned, the caption may run to the cell's right edge: a cell
    // measured for its caption never loses the last letters to a margin.
    CRect text{cell.left + 4, cell.top, cell.right, cell.bottom};
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    graphics.DrawText(m_caption, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
