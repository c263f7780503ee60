#pragma once
#include "ribbon/IDynamicGalleryHelper.h"

// "Wybór instrumentu": the instruments of the active chart's records panel,
// the shown one ticked; a pick shows that one and closes the popup.
class ChartAssetGaleryHelper : public IDynamicGalleryHelper {
public:
    void FillItems(DynamicGallery& gallery) override;
    void OnItemExecuted(DynamicGallery& gallery, GalleryItem& item) override;
    bool ShouldCloseOnExecute() override { return true; }
};
