#pragma once
#include "ribbon/IDynamicGalleryHelper.h"

// The symbols gallery of the drawing tab: one row of the chart library's
// symbol pictures, each item at least 32 x 32 with its picture centred; the
// pick goes to the drawing target through the gallery's notification.
class FormationSymbolsGalleryHelper : public IDynamicGalleryHelper {
public:
    static constexpr int kMinItemSide = 32;

    void FillItems(DynamicGallery& gallery) override;
    void OnItemExecuted(DynamicGallery&, GalleryItem&) override {}
};
