/*
 * Lets the base class draw the check-box item, then adds a non-empty right text, right-aligned 3
 * short of the text area's edge.
 */
#include "charttools/SerieCbGalleryItem.h"

#include "platform/ui/Graphics.h"

void SerieCbGalleryItem::Draw(Graphics& graphics, const CRect& cell, bool selected, bool checked) const
{
    CheckBoxGalleryControlItem::Draw(graphics, cell, selected, checked);
    if (m_rightText.empty())
        return;
    CRect text = TextRect(cell);
    text.right -= 3;
    graphics.DrawText(m_rightText, text, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
