/*
 * Gives check-box items the gallery's marks once the base class has filled them, and on a pick
 * flips the item, tells the helper and closes only if the helper wants it.
 */
#include "ribbon/CheckBoxGalleryControl.h"

#include "ribbon/CheckBoxGalleryControlItem.h"

CSize CheckBoxGalleryControl::CalcDynamicSize()
{
    const CSize size = DynamicGallery::CalcDynamicSize();
    for (int i = 0; GetItems() && i < GetItems()->GetItemCount(); ++i)
        if (auto* item = dynamic_cast<CheckBoxGalleryControlItem*>(GetItems()->GetItem(i)); item && !item->HasMarks())
            item->SetMarks(m_uncheckedPngId, m_checkedPngId);
    return size;
}

void CheckBoxGalleryControl::OnExecute()
{
    auto* item = dynamic_cast<CheckBoxGalleryControlItem*>(GetSelectedGalleryItem());
    if (!item)
        return;
    // The flip comes first, so the helper sees the new state.
    item->OnClick();
    const auto& helper = GetHelper();
    if (helper)
        helper->OnItemExecuted(*this, *item);
    if (helper && helper->ShouldCloseOnExecute())
        ControlGallery::OnExecute();
}
