#pragma once
#include "platform/util/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Opaque rectangles on the way into a plain 32-bit image, kept as one run of
// rows and one colour per pixel column, then written a tile of 16 columns
// (a cache line) across a row at a time in vector operations: a chart's
// thousands of one-pixel columns cost a few memory passes, not a write per
// pixel a memory line apart.
class PixelColumnRuns {
public:
    PixelColumnRuns(std::uint32_t* pixels, std::ptrdiff_t pixelsPerLine, int width);

    // `rect` lies inside the image. What it would overlap in another colour,
    // or leave a gap of rows with in one column, is written first, so that
    // later rectangles stay over earlier ones.
    void Add(const CRect& rect, std::uint32_t pixel);
    // Writes what was added.
    void Flush();

    static constexpr int kTileWidth = 16;   // pixels in a cache line

private:
    void FlushTile(int tile);

    std::uint32_t* m_pixels;
    std::ptrdiff_t m_pixelsPerLine;
    int m_width;
    // Per pixel column, in tiles; a length of 0 is no run.
    std::vector<int> m_top;
    std::vector<unsigned> m_length;
    std::vector<std::uint32_t> m_pixel;
    int m_firstTile;
    int m_lastTile = -1;
};
