/*
 * Lists the active chart's hidden series as check-box items and turns a click into showing or
 * hiding that series. The item carries its series, so a click needs no second look at the hidden
 * list, and m_revertedViewId carries the view from a tick to a later untick.
 */
#include "charttools/RevertHiddenSeriesHelper.h"

#include "charttools/CheckBoxGalleryFill.h"
#include "charttools/SerieCbGalleryItem.h"
#include "platform/kit/PopupBar.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"

void RevertHiddenSeriesHelper::FillItems(DynamicGallery& gallery)
{
    std::vector<std::unique_ptr<CheckBoxGalleryControlItem>> items;
    std::vector<std::wstring> rightTexts;
    int id = 0;
    for (const auto& [series, text] : ActiveObjectsContainer::GetDataHiddenSeries()) {
        items.push_back(std::make_unique<SerieCbGalleryItem>(series, id++, text));
        rightTexts.push_back(text);
    }
    FillCheckBoxGallery(gallery, std::move(items), rightTexts);
}

void RevertHiddenSeriesHelper::OnItemExecuted(DynamicGallery&, GalleryItem& item)
{
    auto* series = dynamic_cast<SerieCbGalleryItem*>(&item);
    // The popups close even when the item is of another type.
    PopupBar::CloseOpenChain();
    if (!series)
        return;
    if (series->IsChecked()) {
        m_revertedViewId = ActiveObjectsContainer::RevertCurrentSeries(series->GetSeries());
        return;
    }
    ActiveObjectsContainer::RemoveSeriesFromView(series->GetSeries());
    // Zero means no view is remembered; clearing the id afterwards keeps a second untick from
    // removing the same view again.
    if (m_revertedViewId != 0)
        ActiveObjectsContainer::RemoveRevertedView(m_revertedViewId);
    m_revertedViewId = 0;
}
