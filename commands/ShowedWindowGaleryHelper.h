#pragma once
#include "ribbon/IDynamicGalleryHelper.h"

class IMainTabsHost;

// The open-windows gallery of "Przełącz okna": every open module window by
// caption, refilled each time it drops down; an item's id is its window's
// handle, and a pick shows the window.
class ShowedWindowGaleryHelper : public IDynamicGalleryHelper {
public:
    // Padding between an item's picture and its caption.
    static constexpr int kItemPadding = 12;

    explicit ShowedWindowGaleryHelper(IMainTabsHost& host) : m_host(host) {}

    void FillItems(DynamicGallery& gallery) override;
    void OnItemExecuted(DynamicGallery& gallery, GalleryItem& item) override;

private:
    IMainTabsHost& m_host;
};
