/*
 * Fills a gallery with one check box per column and passes clicks on through a callback. An item's
 * id is its column's index in m_columns, and both callbacks receive that number.
 */
#include "commands/ShowColumnsGalleryHelper.h"

#include "platform/kit/ControlGallery.h"
#include "ribbon/CheckBoxGalleryControlItem.h"
#include "ribbon/DynamicGallery.h"
#include "ribbon/GalleryHelpersCommon.h"

ShowColumnsGalleryHelper::ShowColumnsGalleryHelper(std::vector<std::wstring> columns, IsVisible isVisible, Show show)
    : m_columns(std::move(columns)), m_isVisible(std::move(isVisible)), m_show(std::move(show))
{
}

void ShowColumnsGalleryHelper::FillItems(DynamicGallery& gallery)
{
    // Without this a second fill would add the columns again.
    ClearGallery(gallery);
    for (int id = 0; id < static_cast<int>(m_columns.size()); ++id) {
        // With no visibility callback the item starts unchecked.
        auto item = std::make_unique<CheckBoxGalleryControlItem>(m_columns[static_cast<std::size_t>(id)], id,
                                                                 m_isVisible && m_isVisible(id));
        item->SetSize({kItemWidth, kItemHeight});
        gallery.GetItems()->AddItem(std::move(item));
    }
    // Four columns give a height of 4 * 24 = 96.
    gallery.SetSize({kItemWidth, kItemHeight * static_cast<int>(m_columns.size())});
}

void ShowColumnsGalleryHelper::OnItemExecuted(DynamicGallery& gallery, GalleryItem& item)
{
    auto* clicked = dynamic_cast<CheckBoxGalleryControlItem*>(&item);
    if (!clicked || !gallery.GetItems())
        return;
    // The clicked item already has its new state here, so it is counted with the others.
    int checked = 0;
    for (int i = 0; i < gallery.GetItems()->GetItemCount(); ++i)
        if (const auto* each = dynamic_cast<const CheckBoxGalleryControlItem*>(gallery.GetItems()->GetItem(i));
            each && each->IsChecked())
            ++checked;
    if (checked == 0 && !clicked->IsChecked()) {
        // The last visible column stays.
        clicked->SetChecked(true);
        // Leaves before m_show, so the window never hides that column.
        return;
    }
    if (m_show)
        m_show(clicked->GetID(), clicked->IsChecked());
}
