/*
 * Passes sizing, picks and right clicks to the helper; without one, right clicks report false and
 * the rest is left to the base gallery.
 */
#include "ribbon/DynamicGallery.h"

CSize DynamicGallery::CalcDynamicSize()
{
    // The items must be in place before the base class works out the size.
    if (m_pHelper)
        m_pHelper->FillItems(*this);
    return ControlGallery::CalcDynamicSize();
}

GalleryItem* DynamicGallery::GetSelectedGalleryItem() const
{
    const int selected = GetSelectedItem();
    if (selected < 0 || !GetItems())
        return nullptr;
    return GetItems()->GetItem(selected);
}

void DynamicGallery::OnExecute()
{
    GalleryItem* item = GetSelectedGalleryItem();
    if (!item)
        return;
    if (m_pHelper)
        m_pHelper->OnItemExecuted(*this, *item);
    ControlGallery::OnExecute();
}

bool DynamicGallery::OnRButtonDown(CPoint point)
{
    return m_pHelper && m_pHelper->OnRButtonDown(*this, point);
}

bool DynamicGallery::OnRButtonUp(CPoint point)
{
    return m_pHelper && m_pHelper->OnRButtonUp(*this, point);
}
