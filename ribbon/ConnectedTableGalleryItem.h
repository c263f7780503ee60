#pragma once
#include "platform/ui/Msg.h"
#include "ribbon/ImageControlGalleryItem.h"

// A quote table in the linked-tables gallery, with what a pick must tell it.
class ConnectedTableGalleryItem : public ImageControlGalleryItem {
public:
    struct Link {
        WndHandle table{};
        // The table linked to the module window now; empty when none.
        WndHandle connectedTable{};
        WndHandle moduleWindow{};
        unsigned windowId = 0;
    };

    ConnectedTableGalleryItem(const std::wstring& text, std::shared_ptr<const Image> image, int indent, const Link& link)
        : ImageControlGalleryItem(text, std::move(image), indent), m_link(link)
    {
    }

    const Link& GetLink() const { return m_link; }

private:
    Link m_link;
};
