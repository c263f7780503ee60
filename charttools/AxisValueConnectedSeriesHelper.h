#pragma once
#include "ribbon/IDynamicGalleryHelper.h"

// "Serie powiązane": the series of the first pane, ticked when bound to
// the active value axis; a click binds or frees the series.
class AxisValueConnectedSeriesHelper : public IDynamicGalleryHelper {
public:
    void FillItems(DynamicGallery& gallery) override;
    void OnItemExecuted(DynamicGallery& gallery, GalleryItem& item) override;
};
