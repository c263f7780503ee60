#pragma once
#include "platform/ui/Image.h"

#include <functional>
#include <memory>

// An image of a size known in advance, made when first asked for: a gallery
// lays out pictures that are seldom shown without decoding them. UI thread
// only.
class LazyImage {
public:
    // An image made already; null stands for a null image.
    explicit LazyImage(std::shared_ptr<const Image> image);
    // `make` runs on the first Get. Whatever it makes that is not of this
    // size gives way to a clear image of this size, so the layout made
    // before stays true.
    LazyImage(int width, int height, std::function<Image()> make);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool IsNull() const { return m_width <= 0 || m_height <= 0; }
    bool IsMade() const { return !m_make; }

    const std::shared_ptr<const Image>& Get() const;

private:
    int m_width = 0;
    int m_height = 0;
    mutable std::function<Image()> m_make;
    mutable std::shared_ptr<const Image> m_image;
};
