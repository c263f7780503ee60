#pragma once
#include "ribbon/IDynamicGalleryHelper.h"

// "Serie danych": the columns of the active chart's records panel, the
// visible ones ticked; the last visible column cannot be hidden.
class ChartTransactionSeriesGaleryHelper : public IDynamicGalleryHelper {
public:
    void FillItems(DynamicGallery& gallery) override;
    void OnItemExecuted(DynamicGallery& gallery, GalleryItem& item) override;
};
