#pragma once
#include "platform/qt/BandedFills.h"
#include "platform/util/Geometry.h"

#include <cstdint>
#include <vector>

// Opaque rectangles on the way into a plain 32-bit image, kept as one run of
// rows and one colour per pixel column and handed on a tile of 16 columns (a
// cache line) at a time, to be written a row of the tile at a time in vector
// operations: a chart's thousands of one-pixel columns cost a few memory
// passes, not a write per pixel a memory line apart.
class PixelColumnRuns {
public:
    PixelColumnRuns(BandedFills& fills, int width);

    // `rect` lies inside the image. What it would overlap in another colour,
    // or leave a gap of rows with in one column, is handed on first, so that
    // later rectangles stay over earlier ones.
    void Add(const CRect& rect, std::uint32_t pixel);
    // Hands on what was added.
    void Flush();
    bool IsEmpty() const { return m_lastTile < 0; }

private:
    void FlushTile(int tile);

    BandedFills& m_fills;
    // Per pixel column, in tiles; a length of 0 is no run.
    std::vector<int> m_top;
    std::vector<unsigned> m_length;
    std::vector<std::uint32_t> m_pixel;
    int m_firstTile;
    int m_lastTile = -1;
};
