/*
 * Checks the shape and position of the small arrows pixel by pixel. A mock records what each arrow
 * fills, and the resulting set is compared with the expected pixels.
 */
#include "ribbon/SmallArrows.h"
#include "platform/ui/tests/MockGraphics.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using ::testing::_;
using ::testing::NiceMock;

namespace {

// The pixels an arrow sets, each 1 x 1 rectangle or row split into pixels.
std::set<std::pair<int, int>> Pixels(SmallArrowFunction arrow, const CRect* rect)
{
    NiceMock<MockGraphics> graphics;
    std::set<std::pair<int, int>> pixels;
    // An arrow may draw whole rows or single pixels, even overlapping ones; the set reduces them
    // to the same result.
    ON_CALL(graphics, FillSolidRect(_, _)).WillByDefault([&pixels](const CRect& r, COLORREF) {
        // Only the top row of a rectangle is recorded, so a taller one would lose pixels
        // unnoticed.
        EXPECT_EQ(r.Height(), 1);
        for (int x = r.left; x < r.right; ++x)
            pixels.insert({x, r.top});
    });
    arrow(graphics, rect);
    return pixels;
}

} // namespace

TEST(SmallArrows, DownArrowWithoutARectangleIsCentredInTheTenPixelSquare)
{
    // Around the centre (5, 5), rows 4 and 5 span 3 to 7, row 6 spans 4 to 6 and row 7 is the tip
    // at 5.
    const std::set<std::pair<int, int>> expected{{3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {4, 5}, {5, 5}, {6, 5},
                                                 {5, 6}, {3, 5}, {7, 5}, {4, 6}, {6, 6}, {5, 7}};
    EXPECT_EQ(Pixels(DrawSmallDownArrow, nullptr), expected);
}

TEST(SmallArrows, UpArrowAroundTheRectanglesCentre)
{
    // The halves are rounded down: (10 + 21) / 2 gives 15 and (20 + 31) / 2 gives 25.
    const CRect rect{10, 20, 21, 31}; // centre (15, 25)
    const std::set<std::pair<int, int>> expected{{15, 23}, {14, 24}, {15, 24}, {16, 24}, {13, 25}, {14, 25},
                                                 {15, 25}, {16, 25}, {17, 25}, {13, 26}, {14, 26}, {15, 26},
                                                 {16, 26}, {17, 26}};
    EXPECT_EQ(Pixels(DrawSmallUpArrow, &rect), expected);
}
