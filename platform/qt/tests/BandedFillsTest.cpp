#include "platform/qt/BandedFills.h"
#include "platform/util/testing/EachVectorBuild.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <variant>
#include <vector>

namespace {

constexpr int kTile = BandedFills::kTileWidth;
// Three blocks of columns, the last one narrow and ending inside a tile;
// four bands of rows, the last one short.
constexpr int kWidth = 2 * BandedFills::kBlockWidth + 2 * kTile + 5;
constexpr int kHeight = 3 * BandedFills::kBandRows + 7;
constexpr int kStride = kWidth + 3;   // rows with a gap after them

struct RectFill {
    CRect rect;
    std::uint32_t pixel;
};
struct TileFill {
    int tile;
    int left;   // its first column, before the image's when the image starts inside it
    BandedFills::TileRuns runs;
};
// Something else drawing: what waits in `area` is written first, then the
// rectangle is painted over it directly.
struct ForeignDraw {
    CRect area;
    CRect rect;
    std::uint32_t pixel;
};
// Runs of the columns [first, last), one a column, cut to rows [top,
// bottom); `pixels` has one a column, or one for all.
struct ColumnRunsFill {
    int first;
    int last;
    std::vector<Graphics::ColumnRun> runs;
    int top;
    int bottom;
    std::vector<std::uint32_t> pixels;
};
using Step = std::variant<RectFill, TileFill, ForeignDraw, ColumnRunsFill>;

// Rows of the image in a buffer of their own, starting `lead` pixels into a
// cache line.
class Pixels {
public:
    explicit Pixels(int lead)
        : m_buffer(kStride * kHeight + 2 * kTile, 0xFF000000),
          m_first(m_buffer.data() + (kTile - reinterpret_cast<std::uintptr_t>(m_buffer.data()) % 64 / 4) % kTile + lead)
    {
    }
    std::uint32_t* Row(int y) { return m_first + y * kStride; }
    std::vector<std::uint32_t> Rows() const { return {m_first, m_first + kStride * kHeight}; }

    void Apply(const Step& step)
    {
        if (const auto* fill = std::get_if<RectFill>(&step)) {
            Fill(fill->rect, fill->pixel);
        } else if (const auto* draw = std::get_if<ForeignDraw>(&step)) {
            Fill(draw->rect, draw->pixel);
        } else if (const auto* columns = std::get_if<ColumnRunsFill>(&step)) {
            for (int x = columns->first; x < columns->last; ++x) {
                const auto i = static_cast<std::size_t>(x - columns->first);
                const Graphics::ColumnRun& run = columns->runs[i];
                const std::uint32_t pixel = columns->pixels[columns->pixels.size() == 1 ? 0 : i];
                for (int y = std::max(run.top, columns->top); y < std::min(run.bottom, columns->bottom); ++y)
                    Row(y)[x] = pixel;
            }
        } else {
            const TileFill& tile = std::get<TileFill>(step);
            for (int x = 0; x < kTile; ++x)
                for (unsigned y = 0; y < tile.runs.length[x]; ++y)
                    Row(tile.runs.top[x] + static_cast<int>(y))[tile.left + x] = tile.runs.pixel[x];
        }
    }
    void Fill(const CRect& rect, std::uint32_t pixel)
    {
        for (int y = rect.top; y < rect.bottom; ++y)
            std::fill_n(Row(y) + rect.left, rect.Width(), pixel);
    }

private:
    std::vector<std::uint32_t> m_buffer;
    std::uint32_t* m_first;
};

std::vector<std::uint32_t> ThroughBands(int lead, const std::vector<Step>& steps)
{
    Pixels pixels(lead);
    BandedFills fills(pixels.Row(0), kStride, kWidth, kHeight);
    EXPECT_EQ(fills.Lead(), lead);
    for (const Step& step : steps) {
        if (const auto* fill = std::get_if<RectFill>(&step)) {
            fills.AddRect(fill->rect, fill->pixel);
        } else if (const auto* draw = std::get_if<ForeignDraw>(&step)) {
            fills.Write(draw->area);
            pixels.Fill(draw->rect, draw->pixel);
        } else if (const auto* columns = std::get_if<ColumnRunsFill>(&step)) {
            fills.AddColumnRuns(columns->first, columns->last, columns->runs.data(), columns->top, columns->bottom,
                                columns->pixels.data(), columns->pixels.size() == 1);
        } else {
            const TileFill& tile = std::get<TileFill>(step);
            int from = kHeight;
            int to = 0;
            for (int x = 0; x < kTile; ++x)
                if (tile.runs.length[x] != 0) {
                    from = std::min(from, tile.runs.top[x]);
                    to = std::max(to, tile.runs.top[x] + static_cast<int>(tile.runs.length[x]));
                }
            fills.AddTile(tile.tile, from, to, tile.runs);
        }
    }
    fills.Write({0, 0, kWidth, kHeight});
    EXPECT_TRUE(fills.IsEmpty());
    return pixels.Rows();
}

// The pixels of `steps` through the fills are those of each step written
// when it came.
void ExpectAsWrittenInTurn(int lead, const std::vector<Step>& steps)
{
    Pixels reference(lead);
    for (const Step& step : steps)
        reference.Apply(step);
    const std::vector<std::uint32_t> expected = reference.Rows();
    const std::vector<std::uint32_t> banded = ThroughBands(lead, steps);
    const auto [at, wanted] = std::ranges::mismatch(banded, expected);
    EXPECT_TRUE(at == banded.end()) << "lead " << lead << ", first at x " << (at - banded.begin()) % kStride << ", y "
                                    << (at - banded.begin()) / kStride << ": " << std::hex << *at << " for " << *wanted;
}

// The tile holding `column` (its cache line): its columns run down from
// `top` by one row more each, in two colours by turns, inside the image;
// every fourth column has no run.
TileFill Staircase(int lead, int column, int top, std::uint32_t pixel)
{
    const int tile = (column + lead) / kTile;
    TileFill fill{tile, tile * kTile - lead, {}};
    for (int x = 0; x < kTile; ++x) {
        const bool none = x % 4 == 3 || fill.left + x < 0 || fill.left + x >= kWidth;
        fill.runs.top[x] = top + x;
        fill.runs.length[x] = none ? 0 : static_cast<unsigned>(std::min(20 + 3 * x, kHeight - top - x));
        fill.runs.pixel[x] = x % 2 ? pixel : pixel ^ 0x00FFFFFF;
    }
    return fill;
}

// The tile holding `column`: every column inside the image has a run from
// a little below `top`, some longer than others, so that the rows in the
// middle are covered whole; neighbours differ in colour.
TileFill Wall(int lead, int column, int top, std::uint32_t pixel)
{
    const int tile = (column + lead) / kTile;
    TileFill fill{tile, tile * kTile - lead, {}};
    for (int x = 0; x < kTile; ++x) {
        const bool none = fill.left + x < 0 || fill.left + x >= kWidth;
        fill.runs.top[x] = top + x % 5;
        fill.runs.length[x] = none ? 0 : static_cast<unsigned>(std::min(45 + x % 3 * 7, kHeight - top - x % 5));
        fill.runs.pixel[x] = x % 2 ? pixel : pixel ^ 0x0000FFFF;
    }
    return fill;
}

// Runs of the columns [first, last) cut to rows [top, bottom): of all
// lengths, some reaching out of those rows or out of the image, some empty
// or upside down; in colours by turns, or all in `pixel`.
ColumnRunsFill Columns(int first, int last, int top, int bottom, bool onePixel, std::uint32_t pixel)
{
    ColumnRunsFill fill{first, last, {}, top, bottom, {}};
    for (int x = first; x < last; ++x) {
        const int runTop = (x * 37) % (kHeight + 20) - 10;
        fill.runs.push_back(x % 7 == 3   ? Graphics::ColumnRun{runTop, runTop}
                            : x % 11 == 5 ? Graphics::ColumnRun{runTop + 4, runTop}
                                          : Graphics::ColumnRun{runTop, runTop + 1 + x % 29});
        if (!onePixel || x == first)
            fill.pixels.push_back(x % 3 ? pixel : pixel ^ 0x00FFFFFF);
    }
    return fill;
}

// Each test in every build of the vector code.
class BandedFillsTest : public EachVectorBuild {};
VALMORO_EACH_VECTOR_BUILD(BandedFillsTest);

// Layers over one another across bands, blocks and the image's first and
// last tiles (cut by its edges where its rows do not start on a cache
// line), tiles with rows covered whole among them, with other drawing
// between them: the pixels come out as if each
// fill had been written when it came, and the other drawing stays over
// what came before it and under what came after.
TEST_P(BandedFillsTest, LaterFillsStayOverEarlierOnesAndOtherDrawing)
{
    for (const int lead : {0, 3, 15}) {
        const std::vector<Step> steps{
            RectFill{{0, 0, kWidth, kHeight}, 0xFFFFFFFF},
            RectFill{{3, 40, kWidth - 1, 41}, 0xFF808080},
            Staircase(lead, 0, 2, 0xFF00FF00),
            Staircase(lead, 240, 30, 0xFF0000FF),
            ForeignDraw{{250, 35, 300, 50}, {250, 35, 300, 50}, 0xFF123456},
            Staircase(lead, 256, 25, 0xFFFF0000),
            Staircase(lead, kWidth - 1, 60, 0xFFAA00AA),
            RectFill{{100, 10, kWidth - 4, 70}, 0xFF445566},
            ForeignDraw{{0, 0, kWidth, 1}, {0, 0, kWidth, 1}, 0xFF010203},
            Staircase(lead, 512, 0, 0xFF00AAAA),
            ForeignDraw{{500, 90, kWidth, kHeight}, {510, 95, 530, kHeight}, 0xFF0A0B0C},
            RectFill{{kWidth - 20, kHeight - 2, kWidth, kHeight}, 0xFF999999},
            Staircase(lead, 32, 70, 0xFF202020),
            Wall(lead, 300, 20, 0xFF306090),
            Wall(lead, 0, 50, 0xFF903060),
            Wall(lead, kWidth - 1, 3, 0xFF609030),
            Staircase(lead, 300, 40, 0xFF0F0F0F),
        };
        ExpectAsWrittenInTurn(lead, steps);
    }
}

// Runs of neighbouring columns across more tiles than are made at once,
// from the image's first column or from inside a tile to its last or to
// inside another, a single column among them, cut to rows: each column
// comes out as its run, over what came before and under what comes after.
TEST_P(BandedFillsTest, ColumnRunsComeOutAsTheirColumns)
{
    for (const int lead : {0, 3, 15}) {
        const std::vector<Step> steps{
            RectFill{{0, 0, kWidth, kHeight}, 0xFFFFFFFF},
            Columns(0, kWidth, 0, kHeight, false, 0xFF00FF00),
            Staircase(lead, 200, 10, 0xFF0000FF),
            Columns(7, kWidth - 9, 12, kHeight - 5, true, 0xFFFF0000),
            RectFill{{40, 30, 300, 34}, 0xFF808080},
            Columns(300, 301, 0, kHeight, true, 0xFF123456),
            Columns(kTile + 1, 9 * kTile + 2, 33, 64, false, 0xFFAA00AA),
        };
        ExpectAsWrittenInTurn(lead, steps);
    }
}

// An image narrower than a tile: its only tile is cut by both its edges,
// and the pixels beside its rows keep theirs.
TEST_P(BandedFillsTest, AnImageNarrowerThanATileTakesOnlyItsOwnColumnsOfTheTile)
{
    constexpr int kNarrow = 12;
    constexpr int kRows = 4;
    for (const int lead : {0, 2}) {
        alignas(64) std::uint32_t buffer[(kRows + 1) * kTile] = {};
        BandedFills fills(buffer + lead, kTile, kNarrow, kRows);
        BandedFills::TileRuns runs{};
        for (int x = 0; x < kTile; ++x) {
            const bool inside = x >= lead && x < lead + kNarrow;
            runs.top[x] = x % kRows;
            runs.length[x] = inside ? static_cast<unsigned>(kRows - x % kRows) : 0;
            runs.pixel[x] = 100 + static_cast<std::uint32_t>(x);
        }
        fills.AddTile(0, 0, kRows, runs);
        fills.Write({0, 0, kNarrow, kRows});
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < kTile; ++x) {
                const bool written = x < kNarrow && y >= (x + lead) % kRows;
                EXPECT_EQ(buffer[lead + y * kTile + x], written ? 100u + static_cast<std::uint32_t>(x + lead) : 0u)
                    << "lead " << lead << " at " << x << ", " << y;
            }
    }
}

// Writing rows the fills never reach, or outside the image, writes nothing
// and keeps what waits; writing anywhere along their band writes them.
TEST_P(BandedFillsTest, WritingElsewhereKeepsWhatWaits)
{
    Pixels pixels(0);
    BandedFills fills(pixels.Row(0), kStride, kWidth, kHeight);
    fills.AddRect({0, 0, 10, 10}, 7);
    fills.Write({0, BandedFills::kBandRows, kWidth, kHeight});
    fills.Write({-50, -50, -1, -1});
    fills.Write({kWidth, kHeight, kWidth + 10, kHeight + 10});
    EXPECT_FALSE(fills.IsEmpty());
    EXPECT_EQ(pixels.Row(0)[0], 0xFF000000);
    fills.Write({kWidth - 1, 9, kWidth, 10});
    EXPECT_TRUE(fills.IsEmpty());
    EXPECT_EQ(pixels.Row(0)[0], 7u);
    EXPECT_EQ(pixels.Row(9)[9], 7u);
    EXPECT_EQ(pixels.Row(0)[10], 0xFF000000);
}

// The next fills on the thread take the lists of the last ones over: what
// those left unwritten never reaches the next image, and fills nested in
// others keep to their own.
TEST_P(BandedFillsTest, OneFillsListsPassOnEmptyToTheNext)
{
    Pixels first(0);
    Pixels second(0);
    {
        BandedFills outer(first.Row(0), kStride, kWidth, kHeight);
        outer.AddRect({0, 0, 40, 40}, 7);
        {
            BandedFills inner(second.Row(0), kStride, kWidth, kHeight);
            inner.AddRect({20, 20, 30, 30}, 9);
            inner.Write({0, 0, kWidth, kHeight});
        }
        outer.Write({0, 0, kWidth, kHeight});
        outer.AddRect({50, 50, 60, 60}, 5);   // left waiting
    }
    BandedFills next(second.Row(0), kStride, kWidth, kHeight);
    EXPECT_TRUE(next.IsEmpty());
    next.AddRect({0, 0, 1, 1}, 3);
    next.Write({0, 0, kWidth, kHeight});
    EXPECT_EQ(first.Row(25)[25], 7u);
    EXPECT_EQ(second.Row(25)[25], 9u);
    EXPECT_EQ(second.Row(0)[0], 3u);
    EXPECT_EQ(second.Row(55)[55], 0xFF000000) << "the first fills' waiting rectangle";
    EXPECT_EQ(second.Row(5)[5], 0xFF000000);
}

// Premultiplied pixels of all alphas, from `seed` on, a channel never
// above its alpha; among them clear and opaque ones.
void FillPremultiplied(QImage& image, std::uint32_t seed)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            const std::uint32_t random = seed >> 7;
            const std::uint32_t alpha = x % 7 == 0 ? 0 : x % 7 == 1 ? 255 : random & 0xFF;
            const auto channel = [&](int shift) { return (random >> shift) % (alpha + 1); };
            row[x] = alpha << 24 | channel(5) << 16 | channel(11) << 8 | channel(17);
        }
    }
}

// A picture blended in is what Qt's raster engine blends, to the bit: rows
// of every width up to beyond two cache lines, so that each build's vectors
// and the pixels left after them are met, from columns off the cache lines;
// and the whole picture at once.
TEST_P(BandedFillsTest, PicturesBlendAsQtBlendsThem)
{
    constexpr int kSide = 40;
    QImage picture(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    FillPremultiplied(picture, 7);
    QImage under(kSide + 5, 2 * kSide, QImage::Format_ARGB32_Premultiplied);
    FillPremultiplied(under, 11);
    QImage byQt = under.copy();
    const auto* source = reinterpret_cast<const std::uint32_t*>(picture.constBits());
    const std::ptrdiff_t perLine = picture.bytesPerLine() / 4;
    {
        BandedFills fills(reinterpret_cast<std::uint32_t*>(under.bits()), under.bytesPerLine() / 4, under.width(),
                          under.height());
        QPainter painter(&byQt);
        for (int y = 0; y < kSide; ++y) {
            const int left = y % 5;
            fills.Blend({left, y, left + y + 1, y + 1}, source + y * perLine, perLine);
            painter.drawImage(QPoint(left, y), picture, QRect(0, y, y + 1, 1));
        }
        fills.Blend({2, kSide, 2 + kSide, 2 * kSide}, source, perLine);
        painter.drawImage(QPoint(2, kSide), picture);
    }
    EXPECT_EQ(under, byQt);
}

// Rows filled each with its own pixel, over fills waiting there, from
// columns on and off the cache lines, across one or several of them.
TEST_P(BandedFillsTest, RowsFilledNowEachTakeTheirPixel)
{
    for (const CRect& area : {CRect{0, 3, kWidth, 40}, CRect{5, 70, 6, 80}, CRect{17, 100, 17 + 3 * kTile + 2, 130}}) {
        Pixels pixels(3);
        BandedFills fills(pixels.Row(0), kStride, kWidth, kHeight);
        fills.AddRect({0, 0, kWidth, kHeight}, 0xFF102030);
        std::vector<std::uint32_t> rowPixels;
        for (int y = area.top; y < area.bottom; ++y)
            rowPixels.push_back(0xFF000000u | static_cast<std::uint32_t>(y * 0x010203));
        fills.FillRowsNow(area, rowPixels.data());
        fills.Write({0, 0, kWidth, kHeight});
        Pixels expected(3);
        expected.Fill({0, 0, kWidth, kHeight}, 0xFF102030);
        for (int y = area.top; y < area.bottom; ++y)
            expected.Fill({area.left, y, area.right, y + 1}, rowPixels[static_cast<std::size_t>(y - area.top)]);
        EXPECT_EQ(pixels.Rows(), expected.Rows()) << area.left << ", " << area.top;
    }
}

}   // namespace
