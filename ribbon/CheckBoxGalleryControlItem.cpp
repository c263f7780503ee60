/*
 * Draws a check-box item: the PNG mark for its current state, centred vertically at the cell's
 * left, then the caption in what TextRect leaves of the cell.
 */
#include "ribbon/CheckBoxGalleryControlItem.h"

#include "platform/kit/ImageManager.h"
#include "platform/ui/Graphics.h"

namespace {

int MarkWidth(int pngId)
{
    return pngId ? ImageManager::LoadPng(static_cast<unsigned>(pngId)).GetWidth() : 0;
}

}   // namespace

CRect CheckBoxGalleryControlItem::TextRect(const CRect& cell) const
{
    const int mark = MarkWidth(GetMarkPngId());
    // A mark 16 wide puts the text 19 pixels in; without a mark it starts 4 pixels in.
    return {cell.left + mark + (mark ? 3 : 4), cell.top, cell.right, cell.bottom};
}

// Both flags are ignored: the mark follows the item's own m_checked.
void CheckBoxGalleryControlItem::Draw(Graphics& graphics, const CRect& cell, bool, bool) const
{
    if (const int pngId = GetMarkPngId()) {
        const Image mark = ImageManager::LoadPng(static_cast<unsigned>(pngId));
        graphics.DrawImage(mark, CPoint{cell.left, (cell.top + cell.bottom) / 2 - mark.GetHeight() / 2});
    }
    CRect text = TextRect(cell);
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    graphics.DrawText(GetCaption(), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}
