#pragma once
#include "ribbon/IDynamicGalleryHelper.h"

// The binding button of a drawing's tab: the chart's series, the one the
// selected drawing belongs to ticked; a click closes the list and binds
// the drawing to the clicked series.
class AttachFormationToSerieHelper : public IDynamicGalleryHelper {
public:
    void FillItems(DynamicGallery& gallery) override;
    void OnItemExecuted(DynamicGallery& gallery, GalleryItem& item) override;
};
