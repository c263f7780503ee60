#include "ribbon/CheckBoxGalleryControl.h"

#include "ribbon/CheckBoxGalleryControlItem.h"

void CheckBoxGalleryControl::OnExecute()
{
    auto* item = dynamic_cast<CheckBoxGalleryControlItem*>(GetSelectedGalleryItem());
    if (!item)
        return;
    item->OnClick();
    const auto& helper = GetHelper();
    if (helper)
        helper->OnItemExecuted(*this, *item);
    if (helper && helper->ShouldCloseOnExecute())
        ControlGallery::OnExecute();
}
