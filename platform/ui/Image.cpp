/*
 * Keeps pixels in one row-by-row array, with bounds checks in the pixel accessors that StripImage
 * relies on for cutting past the edge.
 */
#include "platform/ui/Image.h"

#include <cstddef>

Image::Image(int width, int height, std::uint32_t argb)
{
    if (width <= 0 || height <= 0)
        return;
    m_width = width;
    m_height = height;
    // Widening before multiplying keeps the product from overflowing int.
    m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), argb);
}

std::uint32_t Image::GetPixel(int x, int y) const
{
    return Contains(x, y) ? m_pixels[static_cast<std::size_t>(y) * m_width + x] : 0;
}

void Image::SetPixel(int x, int y, std::uint32_t argb)
{
    if (Contains(x, y))
        m_pixels[static_cast<std::size_t>(y) * m_width + x] = argb;
}

// With width 16, index 2 copies columns 32 to 47; columns past the strip read as 0.
Image Image::StripImage(int index, int width) const
{
    Image image(width, m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, GetPixel(index * width + x, y));
    return image;
}
