/*
 * Copies the requested part of an image into m_part, looks for the same pixels among the kept
 * pictures and returns their premultiplied form, converting only on a miss. Comparing the pixels
 * themselves reveals a changed image.
 */
#include "platform/qt/PremultipliedPictures.h"

#include "platform/ui/Image.h"
#include "platform/util/Geometry.h"

#include <algorithm>
#include <cstring>

namespace {

// An 0xAARRGGBB pixel with its colour scaled by its alpha, rounded as Qt does.
std::uint32_t Premultiplied(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0xFF)
        return pixel;
    if (alpha == 0)
        return 0;
    const auto scale = [alpha](std::uint32_t channel) {
        // Divides by 255, rounded, using shifts: channel 255 at alpha 128 gives 32640 + 128 =
        // 32768, then (32768 + 128) >> 8 = 128.
        const std::uint32_t product = channel * alpha + 0x80;
        return (product + (product >> 8)) >> 8;
    };
    return alpha << 24 | scale(pixel >> 16 & 0xFF) << 16 | scale(pixel >> 8 & 0xFF) << 8 | scale(pixel & 0xFF);
}

}   // namespace

PremultipliedPictures& PremultipliedPictures::ForThisThread()
{
    thread_local PremultipliedPictures pictures;
    return pictures;
}

const std::uint32_t* PremultipliedPictures::Get(const Image& image, const CRect& source)
{
    const auto width = static_cast<std::size_t>(source.Width());
    m_part.resize(width * static_cast<std::size_t>(source.Height()));
    for (int y = 0; y < source.Height(); ++y)
        std::memcpy(m_part.data() + static_cast<std::size_t>(y) * width,
                    image.Bits() + static_cast<std::size_t>(source.top + y) * static_cast<std::size_t>(image.GetWidth()) +
                        static_cast<std::size_t>(source.left),
                    width * sizeof(std::uint32_t));
    // The shape need not match: equal pixels laid out 2 by 8 or 4 by 4 premultiply to the same
    // sequence.
    for (const Picture& picture : m_pictures)
        if (picture.straight == m_part)
            return picture.premultiplied.data();
    // Slots are overwritten in turn, however recently their picture was used.
    Picture& made = m_pictures[m_next];
    m_next = (m_next + 1) % kKept;
    made.straight = m_part;
    made.premultiplied.resize(m_part.size());
    std::ranges::transform(m_part, made.premultiplied.begin(), Premultiplied);
    return made.premultiplied.data();
}
