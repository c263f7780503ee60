#include "platform/qt/BandedFills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <variant>
#include <vector>

namespace {

constexpr int kTile = BandedFills::kTileWidth;
// Three blocks of columns, the last one narrow and ending in a narrow tile;
// four bands of rows, the last one short.
constexpr int kWidth = 2 * BandedFills::kBlockWidth + 2 * kTile + 5;
constexpr int kHeight = 3 * BandedFills::kBandRows + 7;
constexpr int kStride = kWidth + 3;   // rows with a gap after them

struct RectFill {
    CRect rect;
    std::uint32_t pixel;
};
struct TileFill {
    int left;
    BandedFills::TileRuns runs;
};
// Something else drawing: what waits in `area` is written first, then the
// rectangle is painted over it directly.
struct ForeignDraw {
    CRect area;
    CRect rect;
    std::uint32_t pixel;
};
using Step = std::variant<RectFill, TileFill, ForeignDraw>;

// Every step at once, the plain way.
class Reference {
public:
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kStride * kHeight, 0xFF000000);

    void Apply(const Step& step)
    {
        if (const auto* fill = std::get_if<RectFill>(&step))
            Fill(fill->rect, fill->pixel);
        else if (const auto* draw = std::get_if<ForeignDraw>(&step))
            Fill(draw->rect, draw->pixel);
        else
            Fill(std::get<TileFill>(step));
    }

private:
    void Fill(const CRect& rect, std::uint32_t pixel)
    {
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                pixels[y * kStride + x] = pixel;
    }

    void Fill(const TileFill& tile)
    {
        for (int x = 0; x < kTile; ++x)
            for (unsigned y = 0; y < tile.runs.length[x]; ++y)
                pixels[(tile.runs.top[x] + y) * kStride + tile.left + x] = tile.runs.pixel[x];
    }
};

std::vector<std::uint32_t> ThroughBands(const std::vector<Step>& steps)
{
    std::vector<std::uint32_t> pixels(kStride * kHeight, 0xFF000000);
    BandedFills fills(pixels.data(), kStride, kWidth, kHeight);
    for (const Step& step : steps) {
        if (const auto* fill = std::get_if<RectFill>(&step)) {
            fills.AddRect(fill->rect, fill->pixel);
        } else if (const auto* draw = std::get_if<ForeignDraw>(&step)) {
            fills.Write(draw->area);
            for (int y = draw->rect.top; y < draw->rect.bottom; ++y)
                std::fill_n(pixels.data() + y * kStride + draw->rect.left, draw->rect.Width(), draw->pixel);
        } else {
            const TileFill& tile = std::get<TileFill>(step);
            int from = kHeight;
            int to = 0;
            for (int x = 0; x < kTile; ++x)
                if (tile.runs.length[x] != 0) {
                    from = std::min(from, tile.runs.top[x]);
                    to = std::max(to, tile.runs.top[x] + static_cast<int>(tile.runs.length[x]));
                }
            fills.AddTile(tile.left, from, to, tile.runs);
        }
    }
    fills.Write({0, 0, kWidth, kHeight});
    EXPECT_TRUE(fills.IsEmpty());
    return pixels;
}

// A tile whose columns run down from `top` by one row more each, in two
// colours by turns, inside the image; every fourth column has no run.
TileFill Staircase(int left, int top, std::uint32_t pixel)
{
    TileFill tile{left, {}};
    for (int x = 0; x < kTile; ++x) {
        const bool none = x % 4 == 3 || left + x >= kWidth;
        tile.runs.top[x] = top + x;
        tile.runs.length[x] = none ? 0 : static_cast<unsigned>(std::min(20 + 3 * x, kHeight - top - x));
        tile.runs.pixel[x] = x % 2 ? pixel : pixel ^ 0x00FFFFFF;
    }
    return tile;
}

// Layers over one another across bands, blocks and the image's narrow last
// tile, with other drawing between them: the pixels come out as if each
// fill had been written when it came, and the other drawing stays over
// what came before it and under what came after.
TEST(BandedFillsTest, LaterFillsStayOverEarlierOnesAndOtherDrawing)
{
    const int lastTile = (kWidth - 1) / kTile * kTile;
    const std::vector<Step> steps{
        RectFill{{0, 0, kWidth, kHeight}, 0xFFFFFFFF},
        RectFill{{3, 40, kWidth - 1, 41}, 0xFF808080},
        Staircase(0, 2, 0xFF00FF00),
        Staircase(240, 30, 0xFF0000FF),
        ForeignDraw{{250, 35, 300, 50}, {250, 35, 300, 50}, 0xFF123456},
        Staircase(256, 25, 0xFFFF0000),
        Staircase(lastTile, 60, 0xFFAA00AA),
        RectFill{{100, 10, kWidth - 4, 70}, 0xFF445566},
        ForeignDraw{{0, 0, kWidth, 1}, {0, 0, kWidth, 1}, 0xFF010203},
        Staircase(512, 0, 0xFF00AAAA),
        ForeignDraw{{500, 90, kWidth, kHeight}, {510, 95, 530, kHeight}, 0xFF0A0B0C},
        RectFill{{kWidth - 20, kHeight - 2, kWidth, kHeight}, 0xFF999999},
        Staircase(32, 70, 0xFF202020),
    };
    Reference reference;
    for (const Step& step : steps)
        reference.Apply(step);
    const std::vector<std::uint32_t> banded = ThroughBands(steps);
    const auto [at, expected] = std::ranges::mismatch(banded, reference.pixels);
    EXPECT_TRUE(at == banded.end()) << "first at x " << (at - banded.begin()) % kStride << ", y "
                                    << (at - banded.begin()) / kStride << ": " << std::hex << *at << " for " << *expected;
}

// Writing parts the fills never reach, or outside the image, writes nothing
// and keeps what waits.
TEST(BandedFillsTest, WritingElsewhereKeepsWhatWaits)
{
    std::vector<std::uint32_t> pixels(kStride * kHeight, 0);
    BandedFills fills(pixels.data(), kStride, kWidth, kHeight);
    fills.AddRect({0, 0, 10, 10}, 7);
    fills.Write({BandedFills::kBlockWidth, 0, kWidth, kHeight});
    fills.Write({-50, -50, -1, -1});
    fills.Write({kWidth, kHeight, kWidth + 10, kHeight + 10});
    EXPECT_FALSE(fills.IsEmpty());
    EXPECT_EQ(pixels[0], 0u);
    fills.Write({9, 9, 10, 10});
    EXPECT_TRUE(fills.IsEmpty());
    EXPECT_EQ(pixels[0], 7u);
    EXPECT_EQ(pixels[9 * kStride + 9], 7u);
    EXPECT_EQ(pixels[10], 0u);
}

}   // namespace
