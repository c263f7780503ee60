/*
 * Forwards a right click to a single menu callback shared by all galleries of this class.
 */
#include "ribbon/MainStylesGalleryCtrl.h"

#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/GalleryItem.h"

namespace {

MainStylesGalleryCtrl::ThemeMenu& ThemeMenuSlot()
{
    static MainStylesGalleryCtrl::ThemeMenu menu;
    return menu;
}

} // namespace

void MainStylesGalleryCtrl::SetThemeMenu(ThemeMenu menu)
{
    ThemeMenuSlot() = std::move(menu);
}

bool MainStylesGalleryCtrl::OnRButtonUp(CPoint point)
{
    // The theme is the gallery's selected item; `point` is only passed on. Without a callback the
    // result is false.
    const GalleryItem* item = GetItems() ? GetItems()->GetItem(GetSelectedItem()) : nullptr;
    return item && ThemeMenuSlot() && ThemeMenuSlot()(item->GetID(), point);
}
