#pragma once
#include "platform/qt/BandedFills.h"
#include "platform/ui/Graphics.h"
#include "platform/util/Geometry.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

// Opaque rectangles on the way into a plain 32-bit image, kept as one run of
// rows and one colour per pixel column and handed on a tile of 16 columns (a
// cache line) at a time, to be written a row of the tile at a time in vector
// operations: a chart's thousands of one-pixel columns cost a few memory
// passes, not a write per pixel a memory line apart.
class PixelColumnRuns {
public:
    PixelColumnRuns(BandedFills& fills, int width);
    ~PixelColumnRuns();
    PixelColumnRuns(const PixelColumnRuns&) = delete;
    PixelColumnRuns& operator=(const PixelColumnRuns&) = delete;

    // `rect` lies inside the image. What it would overlap in another colour,
    // or leave a gap of rows with in one column, is handed on first, so that
    // later rectangles stay over earlier ones.
    void Add(const CRect& rect, std::uint32_t pixel)
    {
        // Most are one pixel wide (a chart's columns and line runs).
        if (rect.right - rect.left != 1 || rect.top >= rect.bottom || !Extend(rect.left, rect.top, rect.bottom, pixel))
            AddColumns(rect, pixel);
    }
    // Hands on what was added.
    void Flush();
    // Runs of neighbouring columns from `left` on, one a column, over what
    // came before, cut to `clip` (inside the image): handed on a tile at a
    // time straight from the runs. `pixels` has one pixel a run, or one for
    // all.
    void AddRuns(int left, std::span<const Graphics::ColumnRun> runs, const CRect& clip,
                 std::span<const std::uint32_t> pixels);

private:
    struct Run {
        int top = 0;
        int bottom = 0;   // none when it is the top
        std::uint32_t pixel = 0;
    };

    // Begins or lengthens the run of column `x`; false when the run there
    // has another colour or would leave a gap.
    bool Extend(int x, int top, int bottom, std::uint32_t pixel)
    {
        const int slot = x + m_lead;
        Run& run = m_runs[static_cast<std::size_t>(slot)];
        if (run.top == run.bottom) {
            run = {top, bottom, pixel};
            m_firstTile = std::min(m_firstTile, slot / BandedFills::kTileWidth);
            m_lastTile = std::max(m_lastTile, slot / BandedFills::kTileWidth);
            return true;
        }
        if (run.pixel != pixel || top > run.bottom || bottom < run.top)
            return false;
        run.top = std::min(run.top, top);
        run.bottom = std::max(run.bottom, bottom);
        return true;
    }
    // The runs of the last to end on this thread with all handed on: a
    // frame after another needs no memory of its own.
    static std::vector<Run>& Spare();
    void AddColumns(const CRect& rect, std::uint32_t pixel);
    void FlushTile(int tile);

    BandedFills& m_fills;
    int m_lead;   // slots before the image's first column
    // Per pixel column, in whole tiles of the fills.
    std::vector<Run> m_runs;
    int m_firstTile;
    int m_lastTile = -1;
};
