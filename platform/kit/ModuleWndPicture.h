#pragma once
#include "platform/ui/Image.h"

#include <optional>

// The picture a module window shows in the lists of open windows: a 16x16
// resource image ("images/<pngId>.png"), read when first asked for. UI
// thread only.
class ModuleWndPicture {
public:
    explicit ModuleWndPicture(unsigned pngId) : m_pngId(pngId) {}

    // Null when the image is missing or unreadable.
    const Image* Get() const;

private:
    unsigned m_pngId;
    mutable std::optional<Image> m_image;
};
