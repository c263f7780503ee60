/*
 * Fills a gallery with the series of the first valid view and hands each clicked one to the active
 * value scale.
 */
#include "charttools/AxisValueConnectedSeriesHelper.h"

#include "charttools/CheckBoxGalleryFill.h"
#include "charttools/SerieCbGalleryItem.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"

void AxisValueConnectedSeriesHelper::FillItems(DynamicGallery& gallery)
{
    FillSeriesCheckBoxGallery(gallery, ActiveObjectsContainer::GetListSeriesIdForFirstValidView());
}

void AxisValueConnectedSeriesHelper::OnItemExecuted(DynamicGallery&, GalleryItem& item)
{
    // The item's tick goes along as the last argument and tells binding from freeing; other items
    // are ignored.
    if (const auto* series = dynamic_cast<SerieCbGalleryItem*>(&item))
        ActiveObjectsContainer::ConnectSeriesWithActiveValueScale(series->GetSeries(),
                                                                  series->GetSeries().GetRequestID(),
                                                                  series->IsChecked());
}
