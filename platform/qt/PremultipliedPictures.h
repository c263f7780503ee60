#pragma once
#include <array>
#include <cstdint>
#include <vector>

class Image;
struct CRect;

// Small unscaled images blended straight into a painted image need their
// pixels premultiplied. The few drawn again and again in a frame (a chart's
// alert marks) are kept, each with the pixels it was made from, so that a
// changed image is never drawn from a stale copy. One per thread.
class PremultipliedPictures {
public:
    static PremultipliedPictures& ForThisThread();

    // The part `source` (inside the image) premultiplied, a line of
    // source.Width() pixels after another; valid until the next call.
    const std::uint32_t* Get(const Image& image, const CRect& source);

private:
    struct Picture {
        std::vector<std::uint32_t> straight;
        std::vector<std::uint32_t> premultiplied;
    };
    static constexpr std::size_t kKept = 8;

    std::array<Picture, kKept> m_pictures;
    std::size_t m_next = 0;   // the slot a new picture takes
    std::vector<std::uint32_t> m_part;
};
