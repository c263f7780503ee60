#include "platform/qt/BandedFills.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

namespace {

constexpr int kTile = BandedFills::kTileWidth;

constexpr std::uintptr_t kLineBytes = kTile * sizeof(std::uint32_t);

constexpr int kAvx512Bytes = VectorBuild::kAvx512Bytes;
constexpr int kAvx2Bytes = VectorBuild::kAvx2Bytes;
constexpr int kBaselineBytes = VectorBuild::kBaselineBytes;

// The vectors of a build, `kBytes` wide: as wide as its registers, so that
// no operation on them is split lane by lane. A tile's line is kPerLine of
// them.
template <int kBytes>
struct Vectors {
    using Pixels = Vector<std::uint32_t, kBytes>;
    using Ints = Vector<int, kBytes>;
    static constexpr int kLanes = kBytes / static_cast<int>(sizeof(std::uint32_t));
    static constexpr int kPerLine = kTile / kLanes;
};

// Rows `from` to `to` of one tile (from `row` on): each column takes its
// colour on its rows [top, top + length), the rest keep theirs; rows
// `fullFrom` to `fullTo` are the tile's pixels whatever was there. The runs
// are held in vector registers, a row written in a few vector operations.
// Where vector stores can leave lanes out (AVX-512), the choice of
// pixels is built as one store of the runs' columns alone, the row never
// read; elsewhere as a blend. Inlined into each build of its callers.
template <int kBytes>
[[gnu::always_inline]] inline void ApplyTileRows(std::uint32_t* row, std::ptrdiff_t stride, int from, int fullFrom,
                                                 int fullTo, int to, const BandedFills::TileRuns& runs)
{
    using V = Vectors<kBytes>;
    using Pixels = typename V::Pixels;
    using Ints = typename V::Ints;
    // A column is on its run where its row less its top is less than its
    // length, unsigned. AVX2 and the baseline compare signed only: both
    // sides moved by the sign bit compare signed as they did unsigned.
    constexpr std::uint32_t kSign = 1u << 31;
    Pixels tops[V::kPerLine];
    Pixels lengths[V::kPerLine];
    Pixels pixels[V::kPerLine];
#pragma GCC unroll 4
    for (int part = 0; part < V::kPerLine; ++part) {
        std::memcpy(&tops[part], runs.top + part * V::kLanes, sizeof tops[part]);
        std::memcpy(&lengths[part], runs.length + part * V::kLanes, sizeof lengths[part]);
        std::memcpy(&pixels[part], runs.pixel + part * V::kLanes, sizeof pixels[part]);
        lengths[part] ^= kSign;
    }
    const auto runRows = [&](int first, int last) {
        // Each column's row within its run, moved by the sign bit, counted
        // on a row at a time.
        Pixels inRun[V::kPerLine];
#pragma GCC unroll 4
        for (int part = 0; part < V::kPerLine; ++part)
            inRun[part] = (Pixels{} + (static_cast<std::uint32_t>(first) ^ kSign)) - tops[part];
        for (int y = first; y < last; ++y, row += stride) {
#pragma GCC unroll 4
            for (int part = 0; part < V::kPerLine; ++part) {
                std::uint32_t* const at = row + part * V::kLanes;
                Pixels line;
                std::memcpy(&line, at, sizeof line);
                const Ints taken = (Ints)inRun[part] < (Ints)lengths[part];
                line = taken ? pixels[part] : line;
                std::memcpy(at, &line, sizeof line);
                inRun[part] += 1;
            }
        }
    };
    runRows(from, fullFrom);
    for (int y = fullFrom; y < fullTo; ++y, row += stride)
#pragma GCC unroll 4
        for (int part = 0; part < V::kPerLine; ++part)
            std::memcpy(row + part * V::kLanes, &pixels[part], sizeof pixels[part]);
    runRows(fullTo, to);
}

// Keeps the lesser of each lane of `rows` and `other` in `rows`.
template <class Ints>
[[gnu::always_inline]] inline void KeepLesser(Ints& rows, const Ints& other)
{
    rows = rows < other ? rows : other;
}

// `out` as lanes of `a` (0 to kLanes - 1) and `b` (kLanes on), lane `i`
// the one `Pick::At(i)` names.
template <class Pick, class Ints, std::size_t... kLane>
[[gnu::always_inline]] inline void ShuffleLanes(const Ints& a, const Ints& b, Ints& out,
                                                std::index_sequence<kLane...>)
{
    out = __builtin_shufflevector(a, b, Pick::At(kLane)...);
}

// The picks of a vector of `kLanes` from two.
template <int kLanes>
struct Picks {
    // The even and the odd lanes: the tops and bottoms of runs in pairs.
    struct Evens {
        static constexpr int At(std::size_t i) { return 2 * static_cast<int>(i); }
    };
    struct Odds {
        static constexpr int At(std::size_t i) { return 2 * static_cast<int>(i) + 1; }
    };
    // The first (`kUpper` 0) or second half of each, side by side.
    template <int kUpper>
    struct Halves {
        static constexpr int At(std::size_t i)
        {
            const int lane = static_cast<int>(i);
            return (lane < kLanes / 2 ? lane : kLanes / 2 + lane) + kUpper * kLanes / 2;
        }
    };
    // The first or second quarter of each half of each: the halves of two
    // vectors of two halves each.
    template <int kUpper>
    struct Quarters {
        static constexpr int At(std::size_t i)
        {
            const int group = static_cast<int>(i) / (kLanes / 4);
            return group / 2 * kLanes + group % 2 * kLanes / 2 + static_cast<int>(i) % (kLanes / 4) +
                   kUpper * kLanes / 4;
        }
    };
    // Each lane with its neighbour `kDistance` away.
    template <int kDistance>
    struct Swapped {
        static constexpr int At(std::size_t i) { return static_cast<int>(i) ^ kDistance; }
    };
};

// The least lane of each of `a`, `b`, `c` and `d`, the four folded
// together as they halve, so that each step serves all four.
struct FourLeast {
    int a, b, c, d;
};
template <int kLanes, class Ints>
[[gnu::always_inline]] inline FourLeast LeastOfFour(const Ints& a, const Ints& b, const Ints& c, const Ints& d)
{
    using P = Picks<kLanes>;
    constexpr auto lanes = std::make_index_sequence<kLanes>{};
    Ints other;
    // Half the lanes each: a's and b's in one vector, c's and d's in another.
    Ints ab;
    ShuffleLanes<typename P::template Halves<0>>(a, b, ab, lanes);
    ShuffleLanes<typename P::template Halves<1>>(a, b, other, lanes);
    KeepLesser(ab, other);
    Ints cd;
    ShuffleLanes<typename P::template Halves<0>>(c, d, cd, lanes);
    ShuffleLanes<typename P::template Halves<1>>(c, d, other, lanes);
    KeepLesser(cd, other);
    // A quarter each, all in one vector, then halved within their quarters.
    Ints all;
    ShuffleLanes<typename P::template Quarters<0>>(ab, cd, all, lanes);
    ShuffleLanes<typename P::template Quarters<1>>(ab, cd, other, lanes);
    KeepLesser(all, other);
    if constexpr (kLanes / 4 >= 4) {
        ShuffleLanes<typename P::template Swapped<2>>(all, all, other, lanes);
        KeepLesser(all, other);
    }
    if constexpr (kLanes / 4 >= 2) {
        ShuffleLanes<typename P::template Swapped<1>>(all, all, other, lanes);
        KeepLesser(all, other);
    }
    return {all[0], all[kLanes / 4], all[kLanes / 2], all[3 * kLanes / 4]};
}

// `count` pixels of `rows` rows in one colour, a cache line of them in a
// few vector operations. Inlined into each build of FillRows.
template <int kBytes>
[[gnu::always_inline]] inline void FillRowsWith(std::uint32_t* row, std::ptrdiff_t stride, int rows, int count,
                                                std::uint32_t pixel)
{
    using V = Vectors<kBytes>;
    const typename V::Pixels part = typename V::Pixels{} + pixel;
    for (; rows > 0; --rows, row += stride) {
        std::uint32_t* at = row;
        std::uint32_t* const end = row + count;
        for (; at < end && reinterpret_cast<std::uintptr_t>(at) % kLineBytes != 0; ++at)
            *at = pixel;
        for (; at + kTile <= end; at += kTile)
#pragma GCC unroll 4
            for (int i = 0; i < V::kPerLine; ++i)
                std::memcpy(at + i * V::kLanes, &part, sizeof part);
        for (; at < end; ++at)
            *at = pixel;
    }
}

VALMORO_TARGET_AVX512 void FillRowsAvx512(std::uint32_t* row, std::ptrdiff_t stride, int rows, int count,
                                          std::uint32_t pixel)
{
    FillRowsWith<kAvx512Bytes>(row, stride, rows, count, pixel);
}
VALMORO_TARGET_AVX2 void FillRowsAvx2(std::uint32_t* row, std::ptrdiff_t stride, int rows, int count,
                                      std::uint32_t pixel)
{
    FillRowsWith<kAvx2Bytes>(row, stride, rows, count, pixel);
}
void FillRowsBaseline(std::uint32_t* row, std::ptrdiff_t stride, int rows, int count, std::uint32_t pixel)
{
    FillRowsWith<kBaselineBytes>(row, stride, rows, count, pixel);
}

// The build of the processor's, or the one forced.
void FillRows(std::uint32_t* row, std::ptrdiff_t stride, int rows, int count, std::uint32_t pixel)
{
    VectorBuild::Pick(FillRowsAvx512, FillRowsAvx2, FillRowsBaseline)(row, stride, rows, count, pixel);
}

// Source over of premultiplied pixels: s + d * (255 - alpha of s) / 255,
// rounded as Qt's raster engine rounds, so that the result is Qt's to the
// bit. An opaque source pixel gives itself and a clear one leaves the pixel
// as it is, so no pixel needs a test of its own.
[[gnu::always_inline]] inline void SourceOver(std::uint32_t s, std::uint32_t& d)
{
    const std::uint32_t a = 255 - (s >> 24);
    std::uint32_t redBlue = (d & 0xff00ff) * a;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    std::uint32_t alphaGreen = ((d >> 8) & 0xff00ff) * a;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    d = s + (alphaGreen | redBlue);
}

// SourceOver on a vector of pixels, its products in 16-bit lanes: a
// channel times 255 - alpha fits in 16 bits, and the sums that round it
// stay below 65,536 in each lane as they do in each half of SourceOver's,
// so the result is the same to the bit, in multiplies every build has (the
// baseline has none of 32 bits, AVX2's is slow).
template <int kBytes>
[[gnu::always_inline]] inline void SourceOverInLanes(const typename Vectors<kBytes>::Pixels& s,
                                                     typename Vectors<kBytes>::Pixels& d)
{
    using Pixels = typename Vectors<kBytes>::Pixels;
    using Shorts = Vector<std::uint16_t, kBytes>;
    const Pixels a = 255 - (s >> 24);
    const Shorts both = (Shorts)(a | (a << 16));
    Shorts redBlue = (Shorts)(d & 0xff00ff) * both;
    redBlue = (redBlue + (redBlue >> 8) + 0x80) >> 8;
    Shorts alphaGreen = (Shorts)((d >> 8) & 0xff00ff) * both;
    alphaGreen = (alphaGreen + (alphaGreen >> 8) + 0x80) & 0xff00;
    d = s + ((Pixels)alphaGreen | (Pixels)redBlue);
}

// `count` premultiplied pixels over `row` from `x` on, a vector of them at
// a time while whole vectors last; answers where it stopped.
template <int kBytes>
[[gnu::always_inline]] inline int BlendVectors(std::uint32_t* row, const std::uint32_t* source, int x, int count)
{
    using Pixels = typename Vectors<kBytes>::Pixels;
    constexpr int kWidth = Vectors<kBytes>::kLanes;
    for (; x + kWidth <= count; x += kWidth) {
        Pixels s;
        Pixels d;
        std::memcpy(&s, source + x, sizeof s);
        std::memcpy(&d, row + x, sizeof d);
        SourceOverInLanes<kBytes>(s, d);
        std::memcpy(row + x, &d, sizeof d);
    }
    return x;
}

// `rows` rows of `count` premultiplied pixels over `row` and the rows
// below: a build's widest vector of them at a time, then the few left in
// narrower ones (a text line is only a few cache lines wide). Inlined into
// each build of BlendRows.
template <int kBytes>
[[gnu::always_inline]] inline void BlendRowsWith(std::uint32_t* row, std::ptrdiff_t stride,
                                                 const std::uint32_t* source, std::ptrdiff_t sourceStride, int rows,
                                                 int count)
{
    for (; rows > 0; --rows, row += stride, source += sourceStride) {
        int x = BlendVectors<kBytes>(row, source, 0, count);
        if constexpr (kBytes > kAvx2Bytes)
            x = BlendVectors<kAvx2Bytes>(row, source, x, count);
        if constexpr (kBytes > kBaselineBytes)
            x = BlendVectors<kBaselineBytes>(row, source, x, count);
        for (; x < count; ++x)
            SourceOver(source[x], row[x]);
    }
}

VALMORO_TARGET_AVX512 void BlendRowsAvx512(std::uint32_t* row, std::ptrdiff_t stride, const std::uint32_t* source,
                                           std::ptrdiff_t sourceStride, int rows, int count)
{
    BlendRowsWith<kAvx512Bytes>(row, stride, source, sourceStride, rows, count);
}
VALMORO_TARGET_AVX2 void BlendRowsAvx2(std::uint32_t* row, std::ptrdiff_t stride, const std::uint32_t* source,
                                       std::ptrdiff_t sourceStride, int rows, int count)
{
    BlendRowsWith<kAvx2Bytes>(row, stride, source, sourceStride, rows, count);
}
void BlendRowsBaseline(std::uint32_t* row, std::ptrdiff_t stride, const std::uint32_t* source,
                       std::ptrdiff_t sourceStride, int rows, int count)
{
    BlendRowsWith<kBaselineBytes>(row, stride, source, sourceStride, rows, count);
}

void BlendRows(std::uint32_t* row, std::ptrdiff_t stride, const std::uint32_t* source, std::ptrdiff_t sourceStride,
               int rows, int count)
{
    VectorBuild::Pick(BlendRowsAvx512, BlendRowsAvx2, BlendRowsBaseline)(row, stride, source, sourceStride, rows,
                                                                          count);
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

void BandedFills::MakeTiles(Tile* made, int tile, int count, int first, int last, const Graphics::ColumnRun* runs,
                            int top, int bottom, const std::uint32_t* pixels, bool onePixel) const
{
    (this->*VectorBuild::Pick(&BandedFills::MakeTilesAvx512, &BandedFills::MakeTilesAvx2,
                              &BandedFills::MakeTilesBaseline))(made, tile, count, first, last, runs, top, bottom,
                                                                pixels, onePixel);
}

// Inlined into each build of MakeTiles.
template <int kBytes>
[[gnu::always_inline]] inline void BandedFills::MakeTilesWith(Tile* made, int tile, int count, int first, int last,
                                                              const Graphics::ColumnRun* runs, int top, int bottom,
                                                              const std::uint32_t* pixels, bool onePixel) const
{
    for (int i = 0; i < count; ++i) {
        const int left = (tile + i) * kTile - m_lead;
        const int from = std::max(first, left);
        const int run = from - first;
        MakeRuns<kBytes>(made[i], runs + run, from - left, std::min(last, left + kTile) - left, top, bottom,
                         onePixel ? pixels : pixels + run, onePixel);
    }
}

// Inlined into each build of MakeTiles.
template <int kBytes>
[[gnu::always_inline]] inline void BandedFills::MakeRuns(Tile& made, const Graphics::ColumnRun* runs, int laneFirst,
                                                         int laneLast, int top, int bottom, const std::uint32_t* pixels,
                                                         bool onePixel)
{
    static_assert(sizeof(Graphics::ColumnRun) == 2 * sizeof(int));
    using V = Vectors<kBytes>;
    using Ints = typename V::Ints;
    using P = Picks<V::kLanes>;
    constexpr auto lanes = std::make_index_sequence<V::kLanes>{};
    const bool whole = laneFirst == 0 && laneLast == kTile;
    Ints tops[V::kPerLine] = {};
    Ints bottoms[V::kPerLine] = {};
    if (whole) {
#pragma GCC unroll 4
        for (int part = 0; part < V::kPerLine; ++part) {
            Ints first;
            Ints second;
            std::memcpy(&first, runs + part * V::kLanes, sizeof first);
            std::memcpy(&second, runs + part * V::kLanes + V::kLanes / 2, sizeof second);
            ShuffleLanes<typename P::Evens>(first, second, tops[part], lanes);
            ShuffleLanes<typename P::Odds>(first, second, bottoms[part], lanes);
        }
    } else {
        for (int x = laneFirst; x < laneLast; ++x) {
            tops[x / V::kLanes][x % V::kLanes] = runs[x - laneFirst].top;
            bottoms[x / V::kLanes][x % V::kLanes] = runs[x - laneFirst].bottom;
        }
    }
    const Ints topRows = Ints{} + top;
    const Ints bottomRows = Ints{} + bottom;
    // Lane by lane, the least of the runs' first rows (the last row where
    // a column has none), of their negated ends (the first row where
    // none), of their negated first rows and of their ends: the rows the
    // tile reaches and those every column covers.
    Ints least[4];
#pragma GCC unroll 4
    for (int part = 0; part < V::kPerLine; ++part) {
        Ints& partTops = tops[part];
        Ints& partBottoms = bottoms[part];
        // Both ends inside the rows, whatever the runs: a column with none
        // has its ends 0 and 0.
        partTops = partTops < topRows ? topRows : partTops > bottomRows ? bottomRows : partTops;
        partBottoms = partBottoms > bottomRows ? bottomRows : partBottoms < topRows ? topRows : partBottoms;
        // Rows of an image lie far from the ends of an int: the difference
        // of two is negative, all its sign bits set, exactly when the first
        // is less.
        const Ints some = (partTops - partBottoms) >> 31;
        partTops &= some;
        const Ints lengths = (partBottoms - partTops) & some;
        std::memcpy(made.runs.top + part * V::kLanes, &partTops, sizeof partTops);
        std::memcpy(made.runs.length + part * V::kLanes, &lengths, sizeof lengths);
        const Ints partLeast[4] = {(partTops & some) | (bottomRows & ~some), (-partBottoms & some) | (-topRows & ~some),
                                   -partTops, partTops + lengths};
        for (int i = 0; i < 4; ++i) {
            if (part == 0)
                least[i] = partLeast[i];
            else
                KeepLesser(least[i], partLeast[i]);
        }
    }
    if (!onePixel && whole) {
        std::memcpy(made.runs.pixel, pixels, sizeof made.runs.pixel);
    } else {
        const typename V::Pixels line = typename V::Pixels{} + pixels[0];
#pragma GCC unroll 4
        for (int part = 0; part < V::kPerLine; ++part)
            std::memcpy(made.runs.pixel + part * V::kLanes, &line, sizeof line);
        if (!onePixel)
            for (int x = laneFirst; x < laneLast; ++x)
                made.runs.pixel[x] = pixels[x - laneFirst];
    }
    const FourLeast found = LeastOfFour<V::kLanes>(least[0], least[1], least[2], least[3]);
    made.from = found.a;
    made.to = -found.b;
    made.fullFrom = std::max(made.from, -found.c);
    made.fullTo = std::max(made.fullFrom, std::min(made.to, found.d));
}

VALMORO_TARGET_AVX512 void BandedFills::MakeTilesAvx512(Tile* made, int tile, int count, int first, int last,
                                                        const Graphics::ColumnRun* runs, int top, int bottom,
                                                        const std::uint32_t* pixels, bool onePixel) const
{
    MakeTilesWith<kAvx512Bytes>(made, tile, count, first, last, runs, top, bottom, pixels, onePixel);
}

VALMORO_TARGET_AVX2 void BandedFills::MakeTilesAvx2(Tile* made, int tile, int count, int first, int last,
                                                    const Graphics::ColumnRun* runs, int top, int bottom,
                                                    const std::uint32_t* pixels, bool onePixel) const
{
    MakeTilesWith<kAvx2Bytes>(made, tile, count, first, last, runs, top, bottom, pixels, onePixel);
}

void BandedFills::MakeTilesBaseline(Tile* made, int tile, int count, int first, int last,
                                    const Graphics::ColumnRun* runs, int top, int bottom, const std::uint32_t* pixels,
                                    bool onePixel) const
{
    MakeTilesWith<kBaselineBytes>(made, tile, count, first, last, runs, top, bottom, pixels, onePixel);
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
    cell.tiles |= (fill & kTileFlag) != 0;
}

void BandedFills::Write(const CRect& area)
{
    const int top = std::max(area.top, 0);
    const int bottom = std::min(area.bottom, m_height);
    const int left = std::max(area.left, 0);
    const int right = std::min(area.right, m_width);
    if (IsEmpty() || top >= bottom || left >= right)
        return;
    const auto writeCell =
        VectorBuild::Pick(&BandedFills::WriteCellAvx512, &BandedFills::WriteCellAvx2, &BandedFills::WriteCellBaseline);
    for (int band = top / kBandRows; band <= (bottom - 1) / kBandRows; ++band) {
        // The whole band, wherever the area ends: a rectangle first in line
        // across it (a background, a table's row) is written along all of
        // it, as rows written whole stream through memory and pieces of them
        // do not; and the fills over it while its rows are still in the
        // cache, not after other bands have pushed them out.
        WriteSharedRects(band);
        for (int block = 0; block < m_blocks; ++block)
            (this->*writeCell)(band, block);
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
    // A tile, or nothing, is no rectangle to share; nor is one with tiles
    // over it, written with them while its rows are in the L1 cache, where
    // the tiles read them back.
    const auto headOf = [&](int block) {
        const Cell& cell = cells[block];
        return cell.fills.empty() || cell.tiles ? kTileFlag : cell.fills[cell.head];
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
    cell.tiles = false;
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
template <int kBytes>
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
    ApplyTileRows<kBytes>(m_pixels + from * m_pixelsPerLine + left, m_pixelsPerLine, from, from, from, to, runs);
}

// A cell's tiles are written inline, each build with its own way of
// writing a tile's rows: a call a tile is as long as a short tile's rows.
template <int kBytes>
[[gnu::always_inline]] inline void BandedFills::WriteCellWith(int band, int block)
{
    Cell& cell = m_cells[static_cast<std::size_t>(band * m_blocks + block)];
    if (cell.fills.empty())
        return;
    const int top = band * kBandRows;
    const int bottom = std::min(top + kBandRows, m_height);
    for (int rows = top; rows < bottom; rows += kCellRowsAtOnce)
        WriteCellRows<kBytes>(cell, rows, std::min(rows + kCellRowsAtOnce, bottom), BlockLeft(block),
                              BlockRight(block));
    Clear(cell);
}

// Inlined into WriteCellWith.
template <int kBytes>
[[gnu::always_inline]] inline void BandedFills::WriteCellRows(const Cell& cell, int top, int bottom, int left,
                                                              int right)
{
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
        if (from >= to)
            continue;
        if (tile.left < 0 || tile.left + kTile > m_width) {
            if (m_width >= kTile)
                WriteEdgeTile<kBytes>(tile, from, to);
            else
                WriteNarrowTile(tile, from, to);
            continue;
        }
        const int fullFrom = std::clamp(tile.fullFrom, from, to);
        ApplyTileRows<kBytes>(m_pixels + from * m_pixelsPerLine + tile.left, m_pixelsPerLine, from, fullFrom,
                              std::clamp(tile.fullTo, fullFrom, to), to, tile.runs);
    }
}

VALMORO_TARGET_AVX512 void BandedFills::WriteCellAvx512(int band, int block)
{
    WriteCellWith<kAvx512Bytes>(band, block);
}

VALMORO_TARGET_AVX2 void BandedFills::WriteCellAvx2(int band, int block)
{
    WriteCellWith<kAvx2Bytes>(band, block);
}

void BandedFills::WriteCellBaseline(int band, int block)
{
    WriteCellWith<kBaselineBytes>(band, block);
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
