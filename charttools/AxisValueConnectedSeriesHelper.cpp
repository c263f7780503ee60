#include "charttools/AxisValueConnectedSeriesHelper.h"

#include "charttools/CheckBoxGalleryFill.h"
#include "charttools/SerieCbGalleryItem.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"

void AxisValueConnectedSeriesHelper::FillItems(DynamicGallery& gallery)
{
    std::vector<std::unique_ptr<CheckBoxGalleryControlItem>> items;
    std::vector<std::wstring> rightTexts;
    int id = 0;
    for (const auto& [series, connected] : ActiveObjectsContainer::GetListSeriesIdForFirstValidView()) {
        auto item = std::make_unique<SerieCbGalleryItem>(series, id++);
        item->SetChecked(connected != 0);
        rightTexts.push_back(item->GetRightText());
        items.push_back(std::move(item));
    }
    FillCheckBoxGallery(gallery, std::move(items), rightTexts);
}

void AxisValueConnectedSeriesHelper::OnItemExecuted(DynamicGallery&, GalleryItem& item)
{
    if (const auto* series = dynamic_cast<SerieCbGalleryItem*>(&item))
        ActiveObjectsContainer::ConnectSeriesWithActiveValueScale(series->GetSeries(),
                                                                  series->GetSeries().GetRequestID(),
                                                                  series->IsChecked());
}
