#include "ribbon/MainStylesGalleryCtrl.h"

#include "ribbon/MenuMainStyle.h"

bool MainStylesGalleryCtrl::OnRButtonUp(CPoint point)
{
    const GalleryItem* item = GetItems() ? GetItems()->GetItem(GetSelectedItem()) : nullptr;
    return item && MenuMainStyle::Show(*item, point);
}
