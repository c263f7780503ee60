#pragma once
#include "ribbon/IDynamicGalleryHelper.h"

class IGalleryHelpersHost;

// The gallery of quote tables that the active module window can be linked
// to; the linked one carries the table icon. A pick unlinks the old table
// and links the new one by messages posted to the tables.
class ConnectedTableGaleryHalper : public IDynamicGalleryHelper {
public:
    // Posted to a table window with (module window, window id).
    static constexpr unsigned kLinkMessage = 0x8000 + 4;
    static constexpr unsigned kUnlinkMessage = 0x8000 + 5;
    static constexpr int kTableIconPng = 843;

    explicit ConnectedTableGaleryHalper(IGalleryHelpersHost& host) : m_host(host) {}

    void FillItems(DynamicGallery& gallery) override;
    void OnItemExecuted(DynamicGallery& gallery, GalleryItem& item) override;

private:
    IGalleryHelpersHost& m_host;
};
