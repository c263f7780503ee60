/*
 * Puts off making an image until Get, then keeps the result; a pending maker marks the image as
 * not yet made.
 */
#include "platform/ui/LazyImage.h"

#include <utility>

// The size is read before the pointer is moved from, since members initialize in declaration
// order.
LazyImage::LazyImage(std::shared_ptr<const Image> image)
    : m_width(image ? image->GetWidth() : 0), m_height(image ? image->GetHeight() : 0), m_image(std::move(image))
{
}

LazyImage::LazyImage(int width, int height, std::function<Image()> make)
    : m_width(width), m_height(height), m_make(std::move(make))
{
}

const std::shared_ptr<const Image>& LazyImage::Get() const
{
    if (m_make) {
        // Clearing m_make before the call makes this a one-time run, even if the maker calls Get
        // again.
        Image made = std::exchange(m_make, nullptr)();
        if (made.GetWidth() != m_width || made.GetHeight() != m_height)
            made = Image(m_width, m_height);
        m_image = std::make_shared<const Image>(std::move(made));
    }
    return m_image;
}
