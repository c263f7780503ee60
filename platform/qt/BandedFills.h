#pragma once
#include "platform/ui/Graphics.h"
#include "platform/util/Geometry.h"
#include "platform/util/VectorBuild.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// Opaque fills of a plain 32-bit image, kept in their order and written
// later a cell (a band of rows across a block of columns) at a time: the
// layers of a frame (background, grid, bars, lines) then meet their rows in
// the cache instead of each passing over the whole image. A cell written
// early, before something else draws there, leaves the others waiting: the
// pixels come out as if every fill had been written when it came.
class BandedFills {
public:
    static constexpr int kTileWidth = 16;    // pixels in a cache line
    static constexpr int kBandRows = 64;     // a band of a full-HD image (half a megabyte) stays in L2
    static constexpr int kBlockWidth = 256;
    // A cell's fills are written these rows at a time: a background and the
    // candles over it then meet in the L1 cache (16 KB of a block's rows),
    // each row read back from there, not from L2.
    static constexpr int kCellRowsAtOnce = 16;

    // Per column of a tile: its colour on its rows [top, top + length),
    // none where the length is 0.
    struct TileRuns {
        int top[kTileWidth];
        unsigned length[kTileWidth];
        std::uint32_t pixel[kTileWidth];
    };

    BandedFills(std::uint32_t* pixels, std::ptrdiff_t pixelsPerLine, int width, int height);
    ~BandedFills();
    BandedFills(const BandedFills&) = delete;
    BandedFills& operator=(const BandedFills&) = delete;

    // Tiles and blocks lie on the image's cache lines, which need not begin
    // at its first pixel: tile `t` begins at column t * 16 - Lead().
    int Lead() const { return m_lead; }

    // `rect` lies inside the image.
    void AddRect(const CRect& rect, std::uint32_t pixel);
    // Rows `from` to `to` bound the runs of tile `tile`, which lie inside
    // the image; nothing is added when `from` >= `to` (no runs).
    void AddTile(int tile, int from, int to, const TileRuns& runs);
    // The runs of the image's columns [first, last), one a column from
    // `runs` on, cut to rows [top, bottom) inside the image, in `pixels`
    // one a column, or all in `pixels[0]` when `onePixel`.
    void AddColumnRuns(int first, int last, const Graphics::ColumnRun* runs, int top, int bottom,
                       const std::uint32_t* pixels, bool onePixel);
    // Writes what was added to the bands of rows that `area` meets, all
    // along them.
    void Write(const CRect& area);
    // Blends the premultiplied picture `source` (`sourcePerLine` pixels a
    // line) over the pixels of `area` (inside the image) at once, source
    // over as Qt blends it, after the fills waiting there: a cached text
    // line copied without a pass through Qt's painter.
    void Blend(const CRect& area, const std::uint32_t* source, std::ptrdiff_t sourcePerLine);
    // Fills each row of `area` (inside the image) with its own pixel, one a
    // row in `rowPixels`, at once after the fills waiting there: a vertical
    // gradient.
    void FillRowsNow(const CRect& area, const std::uint32_t* rowPixels);
    bool IsEmpty() const { return m_waitingCells == 0; }

private:
    struct Rect {
        CRect rect;
        std::uint32_t pixel;
    };
    struct Tile {
        // Left unset, not cleared: every member is set when it is added.
        Tile() {}
        int left, from, to;
        // Rows where every column has its run: each row is the tile's
        // pixels, whatever was there.
        int fullFrom, fullTo;
        TileRuns runs;
    };
    static constexpr std::uint32_t kTileFlag = 1u << 31;
    // The fills waiting in a cell, in their order, from `head` on: a
    // rectangle's index, or a tile's with kTileFlag set. Kept side by side,
    // so that writing a cell reads them in a row instead of following links
    // across the frame's list.
    struct Cell {
        std::vector<std::uint32_t> fills;
        std::size_t head = 0;
        bool tiles = false;   // some of the fills are tiles
    };
    // The lists of the last fills to end on this thread, emptied: a frame
    // after another needs no memory of its own.
    struct Lists {
        std::vector<Rect> rects;
        std::vector<Tile> tiles;
        std::vector<Cell> cells;
    };
    static Lists& Spare();
    // Empty, keeping their memory.
    void ClearLists();

    // Tiles `tile` to `tile + count - 1` in `made`, from runs as
    // AddColumnRuns takes them, the columns outside them empty; in the
    // build VectorBuild picks.
    void MakeTiles(Tile* made, int tile, int count, int first, int last, const Graphics::ColumnRun* runs, int top,
                   int bottom, const std::uint32_t* pixels, bool onePixel) const;
    VALMORO_TARGET_AVX512 void MakeTilesAvx512(Tile* made, int tile, int count, int first, int last,
                                               const Graphics::ColumnRun* runs, int top, int bottom,
                                               const std::uint32_t* pixels, bool onePixel) const;
    VALMORO_TARGET_AVX2 void MakeTilesAvx2(Tile* made, int tile, int count, int first, int last,
                                           const Graphics::ColumnRun* runs, int top, int bottom,
                                           const std::uint32_t* pixels, bool onePixel) const;
    void MakeTilesBaseline(Tile* made, int tile, int count, int first, int last, const Graphics::ColumnRun* runs,
                           int top, int bottom, const std::uint32_t* pixels, bool onePixel) const;
    template <int kBytes>
    void MakeTilesWith(Tile* made, int tile, int count, int first, int last, const Graphics::ColumnRun* runs, int top,
                       int bottom, const std::uint32_t* pixels, bool onePixel) const;
    // `made`'s runs and rows from the runs of tile columns [laneFirst,
    // laneLast), the other columns empty: a whole tile in a few vector
    // operations, `kBytes` wide.
    template <int kBytes>
    static void MakeRuns(Tile& made, const Graphics::ColumnRun* runs, int laneFirst, int laneLast, int top, int bottom,
                         const std::uint32_t* pixels, bool onePixel);
    // Places `added`, the last tile made, as tile `tile`.
    void Place(Tile& added, int tile);
    void Link(int band, int block, std::uint32_t fill);
    // A rectangle first in neighbouring cells of a band (a background) is
    // written across them a row at a time: long runs along a row are what
    // the memory's prefetching follows best.
    void WriteSharedRects(int band);
    void PopFirst(Cell& cell);
    // Empty, keeping its memory.
    void Clear(Cell& cell);
    void WriteRect(const Rect& rect, int top, int bottom, int left, int right);
    // A cell's fills in each build, as VectorBuild picks them: with AVX-512
    // the rows' vectors leave uncovered columns out of their stores.
    template <int kBytes>
    void WriteCellWith(int band, int block);
    // Rows [top, bottom) of the cell's fills, the cell's columns being
    // [left, right).
    template <int kBytes>
    void WriteCellRows(const Cell& cell, int top, int bottom, int left, int right);
    VALMORO_TARGET_AVX512 void WriteCellAvx512(int band, int block);
    VALMORO_TARGET_AVX2 void WriteCellAvx2(int band, int block);
    void WriteCellBaseline(int band, int block);
    // A tile cut by the image's edge.
    template <int kBytes>
    void WriteEdgeTile(const Tile& tile, int from, int to);
    void WriteNarrowTile(const Tile& tile, int from, int to);
    int BlockOf(int x) const { return (x + m_lead) / kBlockWidth; }
    int BlockLeft(int block) const { return std::max(block * kBlockWidth - m_lead, 0); }
    int BlockRight(int block) const { return std::min((block + 1) * kBlockWidth - m_lead, m_width); }

    std::uint32_t* m_pixels;
    std::ptrdiff_t m_pixelsPerLine;
    int m_width;
    int m_height;
    int m_lead;
    int m_blocks;
    std::vector<Rect> m_rects;
    std::vector<Tile> m_tiles;
    // Band by band.
    std::vector<Cell> m_cells;
    int m_waitingCells = 0;
};
