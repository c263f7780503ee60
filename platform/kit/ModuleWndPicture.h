#pragma once
#include "platform/ui/Image.h"

#include <optional>

// The picture a module window shows in the lists of open windows: a 16x16
// resource image ("images/<pngId>.png"), read when first asked for; a larger
// image (a window icon of 32x32) is shrunk to 16x16 by averaging its pixels.
// UI thread only.
class ModuleWndPicture {
public:
    static constexpr int kSize = 16;

    explicit ModuleWndPicture(unsigned pngId) : m_pngId(pngId) {}

    // Null when the image is missing or unreadable.
    const Image* Get() const;

    // `image` shrunk to fit kSize across and down, each pixel the average
    // of those it covers (weighted by their opacity); a smaller one as it is.
    static Image FitToSize(const Image& image);

private:
    unsigned m_pngId;
    mutable std::optional<Image> m_image;
};
