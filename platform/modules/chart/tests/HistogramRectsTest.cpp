/*
 * Checks that the rectangles made from histogram columns paint the right pixels, by comparing two
 * pixel maps: one counts how often the rectangles cover a pixel, the other is filled straight from
 * the columns. A missing, extra or doubly covered pixel makes the maps differ. A last check asks
 * that neighbouring columns are really merged.
 */
#include "platform/modules/chart/HistogramRects.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

// How many rectangles cover each pixel.
std::map<std::pair<int, int>, int> Coverage(const std::vector<CRect>& rects)
{
    std::map<std::pair<int, int>, int> covered;
    for (const CRect& rect : rects)
        for (int x = rect.left; x < rect.right; ++x)
            for (int y = rect.top; y < rect.bottom; ++y)
                ++covered[{x, y}];
    return covered;
}

std::map<std::pair<int, int>, int> Expected(const std::vector<HistogramColumn>& columns, int bottom)
{
    std::map<std::pair<int, int>, int> covered;
    // A column whose top equals the bottom adds no pixels, so it must yield no area either.
    for (const HistogramColumn& column : columns)
        for (int y = column.top; y < bottom; ++y)
            covered[{column.x, y}] = 1;
    return covered;
}

}   // namespace

TEST(HistogramRectsTest, CoversExactlyTheColumnsPixelsOnce)
{
    constexpr int kBottom = 40;
    const std::vector<std::vector<HistogramColumn>> cases = {
        {},
        {{5, 10}},
        {{0, 30}, {1, 10}, {2, 20}, {3, 10}, {4, 39}, {5, 0}},   // up, down, equal tops
        {{0, 10}, {1, 10}, {2, 10}},                             // one rectangle
        {{0, 10}, {1, 20}, {5, 5}, {6, 25}},                     // a gap ends every band
        {{0, kBottom}, {1, 12}, {2, kBottom}},                   // empty columns
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Coverage(HistogramRects(cases[i], kBottom)), Expected(cases[i], kBottom)) << "case " << i;

    // The fixed seed gives the same columns on each run; tops range from 0 (full height) to 40
    // (empty).
    std::mt19937 random(7);
    std::vector<HistogramColumn> noisy;
    for (int x = 0; x < 400; ++x)
        noisy.push_back({x, static_cast<int>(random() % (kBottom + 1))});
    const std::vector<CRect> rects = HistogramRects(noisy, kBottom);
    EXPECT_EQ(Coverage(rects), Expected(noisy, kBottom));
    // Fewer row spans than one column per row.
    std::size_t rows = 0;
    // One rectangle per column would make both sums equal, so the strict comparison fails unless
    // some rows span several columns.
    for (const CRect& rect : rects)
        rows += static_cast<std::size_t>(rect.Height());
    std::size_t columnRows = 0;
    for (const HistogramColumn& column : noisy)
        columnRows += static_cast<std::size_t>(kBottom - column.top);
    EXPECT_LT(rows, columnRows);
}
