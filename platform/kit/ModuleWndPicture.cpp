/*
 * Reads a module window's picture on the first request, shrinks it if it is larger than the lists
 * need, and keeps the result for later calls. Get does the loading and caching, FitToSize the
 * averaging.
 */
#include "platform/kit/ModuleWndPicture.h"

#include "platform/kit/ImageManager.h"

#include <algorithm>
#include <array>
#include <cstdint>

const Image* ModuleWndPicture::Get() const
{
    // An image that failed to load is kept as well, as a null image, so the resource is not read
    // again on each call.
    if (!m_image)
        m_image = FitToSize(ImageManager::LoadPng(m_pngId));
    return m_image->IsNull() ? nullptr : &*m_image;
}

Image ModuleWndPicture::FitToSize(const Image& image)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    if (image.IsNull() || (width <= kSize && height <= kSize))
        return image;
    // The smallest whole factor that brings both sides within kSize, rounded up: 40x20 gives
    // max(3, 2) = 3 and a picture of 14x7.
    const int scale = std::max((width + kSize - 1) / kSize, (height + kSize - 1) / kSize);
    Image fitted((width + scale - 1) / scale, (height + scale - 1) / scale);
    for (int y = 0; y < fitted.GetHeight(); ++y)
        for (int x = 0; x < fitted.GetWidth(); ++x) {
            // Alpha, then red, green and blue each weighted by alpha.
            std::array<std::uint64_t, 4> sum{};
            int count = 0;
            // Blocks at the right and bottom edges may be cut off by the image's end, so `count`
            // holds the pixels really read, not scale * scale.
            for (int sy = y * scale; sy < std::min(height, (y + 1) * scale); ++sy)
                for (int sx = x * scale; sx < std::min(width, (x + 1) * scale); ++sx, ++count) {
                    const std::uint32_t argb = image.GetPixel(sx, sy);
                    const std::uint32_t alpha = argb >> 24;
                    sum[0] += alpha;
                    for (int channel = 1; channel < 4; ++channel)
                        sum[static_cast<std::size_t>(channel)] += ((argb >> (24 - 8 * channel)) & 0xFF) * alpha;
                }
            // A wholly transparent block has no colour to average, and the division by sum[0]
            // below would be by zero.
            if (sum[0] == 0)
                continue;
            // Alpha is averaged over all pixels, colour over the alpha sum: one opaque red pixel
            // among three clear ones gives alpha 255 / 4 = 63 but full red 255, not a darkened
            // one.
            std::uint32_t argb = static_cast<std::uint32_t>(sum[0] / static_cast<std::uint64_t>(count)) << 24;
            for (int channel = 1; channel < 4; ++channel)
                argb |= static_cast<std::uint32_t>(sum[static_cast<std::size_t>(channel)] / sum[0]) << (24 - 8 * channel);
            fitted.SetPixel(x, y, argb);
        }
    return fitted;
}
