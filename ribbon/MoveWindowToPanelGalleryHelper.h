#pragma once
#include "ribbon/IDynamicGalleryHelper.h"

class IGalleryHelpersHost;

// The gallery of the other panels, by caption; a pick moves the active
// module window into the chosen panel.
class MoveWindowToPanelGalleryHelper : public IDynamicGalleryHelper {
public:
    explicit MoveWindowToPanelGalleryHelper(IGalleryHelpersHost& host) : m_host(host) {}

    void FillItems(DynamicGallery& gallery) override;
    void OnItemExecuted(DynamicGallery& gallery, GalleryItem& item) override;

private:
    IGalleryHelpersHost& m_host;
};
