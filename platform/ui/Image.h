#pragma once
#include <cstdint>
#include <vector>

// A bitmap with alpha: rows top to bottom, each pixel 0xAARRGGBB, not
// premultiplied. A default-constructed image is null.
class Image {
public:
    Image() = default;
    // Every pixel `argb`; a size of 0 or less gives a null image.
    Image(int width, int height, std::uint32_t argb = 0);

    bool IsNull() const { return m_pixels.empty(); }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    // Out of range: 0, and nothing is set.
    std::uint32_t GetPixel(int x, int y) const;
    void SetPixel(int x, int y, std::uint32_t argb);

    // Image `index` of a strip of images `width` pixels wide, as high as the
    // strip; what lies outside the strip stays transparent.
    Image StripImage(int index, int width) const;

    const std::uint32_t* Bits() const { return m_pixels.data(); }
    std::uint32_t* Bits() { return m_pixels.data(); }

private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
};
