#include "platform/ui/DrawnFontCap.h"

#include "platform/ui/CellText.h"

#include <gtest/gtest.h>

// The cap is the largest height whose rows all fit: one pixel more and
// they no longer do; a pane too low for any row still gets the least size.
TEST(DrawnFontCapTest, APaneCapsTheFontWhereItsRowsWouldNoLongerFit)
{
    struct Case {
        int height;
        int rows;
    };
    for (const Case& pane : {Case{300, 2}, Case{301, 2}, Case{302, 2}, Case{100, 1}, Case{451, 3}, Case{90, 2}}) {
        const int cap = DrawnFontCap::ForPane(pane.height, pane.rows);
        const auto rows = [&](int pixels) { return pane.rows * CellText::RowHeightFor(Font{L"Arial", -pixels}); };
        EXPECT_LE(rows(cap), pane.height) << pane.height << "/" << pane.rows;
        EXPECT_GT(rows(cap + 1), pane.height) << pane.height << "/" << pane.rows;
    }
    EXPECT_EQ(DrawnFontCap::ForPane(10, 2), DrawnFontCap::kMinPixels);
}

// A capped font keeps its face, weight and the sign of its height; a font
// within the cap, and any font without one, stays as it is.
TEST(DrawnFontCapTest, CappedLowersOnlyWhatIsAboveTheCap)
{
    const Font large{L"Arial", -200, Font::Bold};
    EXPECT_EQ(DrawnFontCap::Capped(large, 72), (Font{L"Arial", -72, Font::Bold}));
    EXPECT_EQ(DrawnFontCap::Capped(Font{L"Arial", 200}, 72).height, 72);
    EXPECT_EQ(DrawnFontCap::Capped(large, 0), large);
    EXPECT_EQ(DrawnFontCap::Capped(Font{L"Arial", -14}, 72), (Font{L"Arial", -14}));
}

// The largest cap that fits is found, whatever it is; none fitting gives
// the least size.
TEST(DrawnFontCapTest, LargestFindsTheLargestCapThatFits)
{
    for (const int limit : {6, 7, 13, 72, 199, 200}) {
        int asked = 0;
        EXPECT_EQ(DrawnFontCap::Largest(200, [&](int cap) {
                      ++asked;
                      return cap <= limit;
                  }),
                  limit);
        EXPECT_LE(asked, 9) << "a search, not a walk";
    }
    EXPECT_EQ(DrawnFontCap::Largest(200, [](int) { return false; }), DrawnFontCap::kMinPixels);
    EXPECT_EQ(DrawnFontCap::Largest(20, [](int) { return true; }), 20);
}
