/*
 * Fills a gallery with the series listed for the active drawing and binds the drawing to the
 * clicked one, both through ActiveObjectsContainer.
 */
#include "charttools/AttachFormationToSerieHelper.h"

#include "charttools/CheckBoxGalleryFill.h"
#include "charttools/SerieCbGalleryItem.h"
#include "platform/kit/PopupBar.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"

void AttachFormationToSerieHelper::FillItems(DynamicGallery& gallery)
{
    FillSeriesCheckBoxGallery(gallery, ActiveObjectsContainer::GetListSeriesIdForActiveFormation());
}

void AttachFormationToSerieHelper::OnItemExecuted(DynamicGallery&, GalleryItem& item)
{
    // The list closes on any click, even when the item is not a series.
    PopupBar::CloseOpenChain();
    // Bound whatever the tick: a drawing always belongs to one series.
    if (const auto* series = dynamic_cast<SerieCbGalleryItem*>(&item))
        ActiveObjectsContainer::AttachSerieToActiveFormation(series->GetSeries());
}
