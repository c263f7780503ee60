#pragma once
#include "ribbon/IDynamicGalleryHelper.h"

// "Przywróć": the active chart's hidden series, unticked. Ticking one draws
// it again, unticking it hides it again; each click closes the popups.
class RevertHiddenSeriesHelper : public IDynamicGalleryHelper {
public:
    void FillItems(DynamicGallery& gallery) override;
    void OnItemExecuted(DynamicGallery& gallery, GalleryItem& item) override;

private:
    int m_revertedViewId = 0;
};
