#include "platform/qt/BandedFills.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

constexpr int kTile = BandedFills::kTileWidth;

constexpr std::uintptr_t kLineBytes = kTile * sizeof(std::uint32_t);
using LinePixels = std::uint32_t __attribute__((vector_size(kLineBytes)));

// Rows `from` to `to` of one tile (from `row` on): each column takes its
// colour on its rows [top, top + length), the rest keep theirs; rows
// `fullFrom` to `fullTo` are the tile's pixels whatever was there. The runs
// are held in vector registers, a row written in a few vector operations.
// Where vector stores can leave lanes out (`kMaskedStores`), the choice of
// pixels is built as one store of the runs' columns alone, the row never
// read; elsewhere as a blend. Inlined into each build of its callers.
template <bool kMaskedStores>
[[gnu::always_inline]] inline void ApplyTileRows(std::uint32_t* row, std::ptrdiff_t stride, int from, int fullFrom,
                                                 int fullTo, int to, const BandedFills::TileRuns& runs)
{
    LinePixels tops;
    LinePixels lengths;
    LinePixels pixels;
    std::memcpy(&tops, runs.top, sizeof tops);
    std::memcpy(&lengths, runs.length, sizeof lengths);
    std::memcpy(&pixels, runs.pixel, sizeof pixels);
    const auto runRows = [&](int first, int last) {
        // Each column's row within its run, counted on a row at a time.
        LinePixels inRun = (LinePixels{} + static_cast<std::uint32_t>(first)) - tops;
        for (int y = first; y < last; ++y, row += stride, inRun += 1) {
            LinePixels line;
            std::memcpy(&line, row, sizeof line);
            if constexpr (kMaskedStores) {
                line = inRun < lengths ? pixels : line;
            } else {
                const LinePixels taken = inRun < lengths;
                line = (pixels & taken) | (line & ~taken);
            }
            std::memcpy(row, &line, sizeof line);
        }
    };
    runRows(from, fullFrom);
    for (int y = fullFrom; y < fullTo; ++y, row += stride)
        std::memcpy(row, &pixels, sizeof pixels);
    runRows(fullTo, to);
}

using LineInts = int __attribute__((vector_size(kLineBytes)));

// Keeps the lesser of each lane of `rows` and `other` in `rows`.
[[gnu::always_inline]] inline void KeepLesser(LineInts& rows, const LineInts& other)
{
    rows = rows < other ? rows : other;
}

// The least lane of each of `a`, `b`, `c` and `d`, the four folded
// together as they halve, so that each step serves all four.
struct FourLeast {
    int a, b, c, d;
};
[[gnu::always_inline]] inline FourLeast LeastOfFour(const LineInts& a, const LineInts& b, const LineInts& c,
                                                    const LineInts& d)
{
    // Eight lanes each: a's and b's in one vector, c's and d's in another.
    LineInts ab = __builtin_shufflevector(a, b, 0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23);
    KeepLesser(ab, __builtin_shufflevector(a, b, 8, 9, 10, 11, 12, 13, 14, 15, 24, 25, 26, 27, 28, 29, 30, 31));
    LineInts cd = __builtin_shufflevector(c, d, 0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23);
    KeepLesser(cd, __builtin_shufflevector(c, d, 8, 9, 10, 11, 12, 13, 14, 15, 24, 25, 26, 27, 28, 29, 30, 31));
    // Four lanes each, all in one vector, then two and one.
    LineInts all = __builtin_shufflevector(ab, cd, 0, 1, 2, 3, 8, 9, 10, 11, 16, 17, 18, 19, 24, 25, 26, 27);
    KeepLesser(all, __builtin_shufflevector(ab, cd, 4, 5, 6, 7, 12, 13, 14, 15, 20, 21, 22, 23, 28, 29, 30, 31));
    KeepLesser(all, __builtin_shufflevector(all, all, 2, 3, 0, 1, 6, 7, 4, 5, 10, 11, 8, 9, 14, 15, 12, 13));
    KeepLesser(all, __builtin_shufflevector(all, all, 1, 0, 3, 2, 5, 4, 7, 6, 9, 8, 11, 10, 13, 12, 15, 14));
    return {all[0], all[4], all[8], all[12]};
}

// `count` pixels of `rows` rows in one colour, a cache line of them in a
// vector operation.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void FillRows(std::uint32_t* row, std::ptrdiff_t stride, int rows, int count, std::uint32_t pixel)
{
    const LinePixels tileRow = LinePixels{} + pixel;
    for (; rows > 0; --rows, row += stride) {
        std::uint32_t* at = row;
        std::uint32_t* const end = row + count;
        for (; at < end && reinterpret_cast<std::uintptr_t>(at) % kLineBytes != 0; ++at)
            *at = pixel;
        for (; at + kTile <= end; at += kTile)
            std::memcpy(at, &tileRow, sizeof tileRow);
        for (; at < end; ++at)
            *at = pixel;
    }
}

// Source over of premultiplied pixels: s + d * (255 - alpha of s) / 255,
// rounded as Qt's raster engine rounds, so that the result is Qt's to the
// bit. An opaque source pixel gives itself and a clear one leaves the pixel
// as it is, so no pixel needs a test of its own. `Pixels` is one pixel or a
// vector of them, blended into `d`; inlined into each build of its callers.
template <class Pixels>
[[gnu::always_inline]] inline void SourceOver(const Pixels& s, Pixels& d)
{
    const Pixels a = 255 - (s >> 24);
    Pixels redBlue = (d & 0xff00ff) * a;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    Pixels alphaGreen = ((d >> 8) & 0xff00ff) * a;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    d = s + (alphaGreen | redBlue);
}

// Pixels in vectors of half and a quarter of a cache line.
using HalfLinePixels = std::uint32_t __attribute__((vector_size(kLineBytes / 2)));
using QuarterLinePixels = std::uint32_t __attribute__((vector_size(kLineBytes / 4)));

// `count` premultiplied pixels over `row` from `x` on, a vector of them at
// a time while whole vectors last; answers where it stopped.
template <class Pixels>
[[gnu::always_inline]] inline int BlendVectors(std::uint32_t* row, const std::uint32_t* source, int x, int count)
{
    constexpr int kWidth = sizeof(Pixels) / sizeof(std::uint32_t);
    for (; x + kWidth <= count; x += kWidth) {
        Pixels s;
        Pixels d;
        std::memcpy(&s, source + x, sizeof s);
        std::memcpy(&d, row + x, sizeof d);
        SourceOver(s, d);
        std::memcpy(row + x, &d, sizeof d);
    }
    return x;
}

// `rows` rows of `count` premultiplied pixels over `row` and the rows
// below: a cache line of them in a vector operation, then the few left in
// narrower ones (a text line is only a few cache lines wide).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void BlendRows(std::uint32_t* row, std::ptrdiff_t stride, const std::uint32_t* source, std::ptrdiff_t sourceStride,
               int rows, int count)
{
    for (; rows > 0; --rows, row += stride, source += sourceStride) {
        int x = BlendVectors<LinePixels>(row, source, 0, count);
        x = BlendVectors<HalfLinePixels>(row, source, x, count);
        x = BlendVectors<QuarterLinePixels>(row, source, x, count);
        for (; x < count; ++x)
            SourceOver(source[x], row[x]);
    }
}

}   // namespace

BandedFills::BandedFills(std::uint32_t* pixels, std::ptrdiff_t pixelsPerLine, int width, int height)
    : m_pixels(pixels), m_pixelsPerLine(pixelsPerLine), m_width(width), m_height(height),
      m_lead(static_cast<int>(reinterpret_cast<std::uintptr_t>(pixels) % kLineBytes / sizeof(std::uint32_t))),
      m_blocks((width + m_lead + kBlockWidth - 1) / kBlockWidth)
{
    Lists& spare = Spare();
    m_rects.swap(spare.rects);
    m_tiles.swap(spare.tiles);
    m_cells.swap(spare.cells);
    m_cells.resize(static_cast<std::size_t>(m_blocks * ((height + kBandRows - 1) / kBandRows)));
}

BandedFills::~BandedFills()
{
    Lists& spare = Spare();
    if (m_tiles.capacity() < spare.tiles.capacity())
        return;
    ClearLists();
    if (!IsEmpty())
        for (Cell& cell : m_cells)
            Clear(cell);
    spare = {std::move(m_rects), std::move(m_tiles), std::move(m_cells)};
}

void BandedFills::ClearLists()
{
    m_rects.clear();
    m_tiles.clear();
}

BandedFills::Lists& BandedFills::Spare()
{
    thread_local Lists spare;
    return spare;
}

void BandedFills::AddRect(const CRect& rect, std::uint32_t pixel)
{
    if (rect.IsRectEmpty())
        return;
    const auto fill = static_cast<std::uint32_t>(m_rects.size());
    m_rects.push_back({rect, pixel});
    for (int band = rect.top / kBandRows; band <= (rect.bottom - 1) / kBandRows; ++band)
        for (int block = BlockOf(rect.left); block <= BlockOf(rect.right - 1); ++block)
            Link(band, block, fill);
}

void BandedFills::AddTile(int tile, int from, int to, const TileRuns& runs)
{
    if (from >= to)
        return;
    // Made in place: a whole tile built beside and copied in would be read
    // back at other offsets than it was written, waiting for its stores.
    Tile& added = m_tiles.emplace_back();
    added.runs = runs;
    added.from = from;
    added.to = to;
    int fullFrom = from;
    int fullTo = to;
    // Runs lie inside the image: their ends are ints.
    for (int x = 0; x < kTile; ++x) {
        fullFrom = std::max(fullFrom, runs.top[x]);
        fullTo = std::min(fullTo, runs.top[x] + static_cast<int>(runs.length[x]));
    }
    added.fullFrom = fullFrom;
    added.fullTo = std::max(fullFrom, fullTo);
    Place(added, tile);
}

void BandedFills::AddColumnRuns(int first, int last, const Graphics::ColumnRun* runs, int top, int bottom,
                                const std::uint32_t* pixels, bool onePixel)
{
    // A few tiles are made before any is placed: the rows a tile reaches
    // are known only at the end of its making, and placing it waits on
    // them; making the next ones fills that wait.
    constexpr int kBatch = 8;
    Tile made[kBatch];
    const int lastTile = (last - 1 + m_lead) / kTile;
    for (int tile = (first + m_lead) / kTile; tile <= lastTile; tile += kBatch) {
        const int count = std::min(kBatch, lastTile - tile + 1);
        MakeTiles(made, tile, count, first, last, runs, top, bottom, pixels, onePixel);
        for (int i = 0; i < count; ++i)
            if (made[i].from < made[i].to)
                Place(m_tiles.emplace_back(made[i]), tile + i);
    }
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void BandedFills::MakeTiles(Tile* made, int tile, int count, int first, int last, const Graphics::ColumnRun* runs,
                            int top, int bottom, const std::uint32_t* pixels, bool onePixel) const
{
    for (int i = 0; i < count; ++i) {
        const int left = (tile + i) * kTile - m_lead;
        const int from = std::max(first, left);
        const int run = from - first;
        MakeRuns(made[i], runs + run, from - left, std::min(last, left + kTile) - left, top, bottom,
                 onePixel ? pixels : pixels + run, onePixel);
    }
}

// Inlined into each build of MakeTiles.
[[gnu::always_inline]] inline void BandedFills::MakeRuns(Tile& made, const Graphics::ColumnRun* runs, int laneFirst,
                                                         int laneLast, int top, int bottom, const std::uint32_t* pixels,
                                                         bool onePixel)
{
    static_assert(sizeof(Graphics::ColumnRun) == 2 * sizeof(int));
    LineInts tops{};
    LineInts bottoms{};
    if (laneFirst == 0 && laneLast == kTile) {
        LineInts first;
        LineInts second;
        std::memcpy(&first, runs, sizeof first);
        std::memcpy(&second, runs + kTile / 2, sizeof second);
        tops = __builtin_shufflevector(first, second, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
        bottoms = __builtin_shufflevector(first, second, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31);
    } else {
        for (int x = laneFirst; x < laneLast; ++x) {
            tops[x] = runs[x - laneFirst].top;
            bottoms[x] = runs[x - laneFirst].bottom;
        }
    }
    const LineInts topRows = LineInts{} + top;
    const LineInts bottomRows = LineInts{} + bottom;
    // Both ends inside the rows, whatever the runs: a column with none
    // has its ends 0 and 0.
    tops = tops < topRows ? topRows : tops > bottomRows ? bottomRows : tops;
    bottoms = bottoms > bottomRows ? bottomRows : bottoms < topRows ? topRows : bottoms;
    // Rows of an image lie far from the ends of an int: the difference of
    // two is negative, all its sign bits set, exactly when the first is less.
    const LineInts some = (tops - bottoms) >> 31;
    tops &= some;
    const LineInts lengths = (bottoms - tops) & some;
    LinePixels line = LinePixels{} + pixels[0];
    if (!onePixel && laneFirst == 0 && laneLast == kTile)
        std::memcpy(&line, pixels, sizeof line);
    else if (!onePixel)
        for (int x = laneFirst; x < laneLast; ++x)
            line[x] = pixels[x - laneFirst];
    std::memcpy(made.runs.top, &tops, sizeof tops);
    std::memcpy(made.runs.length, &lengths, sizeof lengths);
    std::memcpy(made.runs.pixel, &line, sizeof line);
    // The rows of the runs, and those every column has its run on (none
    // when a column has none).
    const FourLeast least = LeastOfFour((tops & some) | (bottomRows & ~some), (-bottoms & some) | (-topRows & ~some),
                                        -tops, tops + lengths);
    made.from = least.a;
    made.to = -least.b;
    made.fullFrom = std::max(made.from, -least.c);
    made.fullTo = std::max(made.fullFrom, std::min(made.to, least.d));
}

void BandedFills::Place(Tile& added, int tile)
{
    added.left = tile * kTile - m_lead;
    const auto fill = static_cast<std::uint32_t>(m_tiles.size() - 1) | kTileFlag;
    for (int band = added.from / kBandRows; band <= (added.to - 1) / kBandRows; ++band)
        Link(band, tile * kTile / kBlockWidth, fill);
}

void BandedFills::Link(int band, int block, std::uint32_t fill)
{
    Cell& cell = m_cells[static_cast<std::size_t>(band * m_blocks + block)];
    if (cell.fills.empty())
        ++m_waitingCells;
    cell.fills.push_back(fill);
}

void BandedFills::Write(const CRect& area)
{
    const int top = std::max(area.top, 0);
    const int bottom = std::min(area.bottom, m_height);
    const int left = std::max(area.left, 0);
    const int right = std::min(area.right, m_width);
    if (IsEmpty() || top >= bottom || left >= right)
        return;
    for (int band = top / kBandRows; band <= (bottom - 1) / kBandRows; ++band) {
        // The whole band, wherever the area ends: a rectangle first in line
        // across it (a background, a table's row) is written along all of
        // it, as rows written whole stream through memory and pieces of them
        // do not; and the fills over it while its rows are still in the
        // cache, not after other bands have pushed them out.
        WriteSharedRects(band);
        for (int block = 0; block < m_blocks; ++block)
            WriteCell(band, block);
    }
    if (IsEmpty())
        ClearLists();
}

void BandedFills::Blend(const CRect& area, const std::uint32_t* source, std::ptrdiff_t sourcePerLine)
{
    if (area.IsRectEmpty())
        return;
    Write(area);
    BlendRows(m_pixels + area.top * m_pixelsPerLine + area.left, m_pixelsPerLine, source, sourcePerLine, area.Height(),
              area.Width());
}

void BandedFills::FillRowsNow(const CRect& area, const std::uint32_t* rowPixels)
{
    if (area.IsRectEmpty())
        return;
    Write(area);
    std::uint32_t* row = m_pixels + area.top * m_pixelsPerLine + area.left;
    for (int y = 0; y < area.Height(); ++y, row += m_pixelsPerLine)
        FillRows(row, m_pixelsPerLine, 1, area.Width(), rowPixels[y]);
}

void BandedFills::WriteSharedRects(int band)
{
    Cell* cells = m_cells.data() + band * m_blocks;
    // A tile, or nothing, is no rectangle to share.
    const auto headOf = [&](int block) {
        const Cell& cell = cells[block];
        return cell.fills.empty() ? kTileFlag : cell.fills[cell.head];
    };
    for (int block = 0; block < m_blocks;) {
        const std::uint32_t fill = headOf(block);
        int end = block + 1;
        while (end < m_blocks && headOf(end) == fill)
            ++end;
        if ((fill & kTileFlag) || end - block < 2) {
            block = end;
            continue;
        }
        const int top = band * kBandRows;
        WriteRect(m_rects[fill], top, std::min(top + kBandRows, m_height), BlockLeft(block), BlockRight(end - 1));
        for (int shared = block; shared < end; ++shared)
            PopFirst(cells[shared]);
    }
}

void BandedFills::PopFirst(Cell& cell)
{
    if (++cell.head == cell.fills.size())
        Clear(cell);
}

void BandedFills::Clear(Cell& cell)
{
    if (cell.fills.empty())
        return;
    cell.fills.clear();
    cell.head = 0;
    --m_waitingCells;
}

void BandedFills::WriteRect(const Rect& rect, int top, int bottom, int left, int right)
{
    const int x = std::max(left, rect.rect.left);
    const int y = std::max(top, rect.rect.top);
    FillRows(m_pixels + y * m_pixelsPerLine + x, m_pixelsPerLine, std::min(bottom, rect.rect.bottom) - y,
             std::min(right, rect.rect.right) - x, rect.pixel);
}

// Inlined into each build of WriteCell: a chart's first column of candles
// lies in the image's first tile, down the whole of its pane.
template <bool kMaskedStores>
[[gnu::always_inline]] inline void BandedFills::WriteEdgeTile(const Tile& tile, int from, int to)
{
    // The image's first or last tile, cut by its edge: written as the
    // image's first or last 16 columns, those of the neighbouring tile
    // among them given no runs, so that they keep their pixels.
    const int left = tile.left < 0 ? 0 : m_width - kTile;
    const int shift = left - tile.left;
    TileRuns runs{};
    for (int x = std::max(0, -shift); x < std::min(kTile, kTile - shift); ++x) {
        runs.top[x] = tile.runs.top[x + shift];
        runs.length[x] = tile.runs.length[x + shift];
        runs.pixel[x] = tile.runs.pixel[x + shift];
    }
    ApplyTileRows<kMaskedStores>(m_pixels + from * m_pixelsPerLine + left, m_pixelsPerLine, from, from, from, to, runs);
}

// A cell's tiles are written inline, each build with its own way of
// writing a tile's rows: a call a tile is as long as a short tile's rows.
template <bool kMaskedStores>
[[gnu::always_inline]] inline void BandedFills::WriteCellWith(int band, int block)
{
    Cell& cell = m_cells[static_cast<std::size_t>(band * m_blocks + block)];
    if (cell.fills.empty())
        return;
    const int top = band * kBandRows;
    const int bottom = std::min(top + kBandRows, m_height);
    const int left = BlockLeft(block);
    const int right = BlockRight(block);
    const std::uint32_t* const fills = cell.fills.data();
    const std::size_t count = cell.fills.size();
    for (std::size_t i = cell.head; i < count; ++i) {
        const std::uint32_t fill = fills[i];
        if (!(fill & kTileFlag)) {
            WriteRect(m_rects[fill], top, bottom, left, right);
            continue;
        }
        const Tile& tile = m_tiles[fill & ~kTileFlag];
        const int from = std::max(top, tile.from);
        const int to = std::min(bottom, tile.to);
        if (tile.left < 0 || tile.left + kTile > m_width) {
            if (m_width >= kTile)
                WriteEdgeTile<kMaskedStores>(tile, from, to);
            else
                WriteNarrowTile(tile, from, to);
            continue;
        }
        const int fullFrom = std::clamp(tile.fullFrom, from, to);
        ApplyTileRows<kMaskedStores>(m_pixels + from * m_pixelsPerLine + tile.left, m_pixelsPerLine, from, fullFrom,
                                     std::clamp(tile.fullTo, fullFrom, to), to, tile.runs);
    }
    Clear(cell);
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target("avx512f"))) void BandedFills::WriteCell(int band, int block)
{
    WriteCellWith<true>(band, block);
}
__attribute__((target("avx2"))) void BandedFills::WriteCell(int band, int block)
{
    WriteCellWith<false>(band, block);
}
__attribute__((target("default")))
#endif
void BandedFills::WriteCell(int band, int block)
{
    WriteCellWith<false>(band, block);
}

void BandedFills::WriteNarrowTile(const Tile& tile, int from, int to)
{
    // An image narrower than a tile: a pixel at a time.
    std::uint32_t* row = m_pixels + from * m_pixelsPerLine + tile.left;
    const int first = std::max(0, -tile.left);
    const int last = std::min(kTile, m_width - tile.left);
    for (int y = from; y < to; ++y, row += m_pixelsPerLine)
        for (int x = first; x < last; ++x)
            if (static_cast<unsigned>(y - tile.runs.top[x]) < tile.runs.length[x])
                row[x] = tile.runs.pixel[x];
}
