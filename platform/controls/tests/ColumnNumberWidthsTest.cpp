#include "platform/controls/ColumnNumberWidths.h"

#include <gtest/gtest.h>

// A column measures a number only when it is longer than any measured in
// the same font; names never; the stamp moves when the widest width grows
// and when the fonts change.
TEST(ColumnNumberWidthsTest, ANumberIsMeasuredWhenLongerThanAnyInItsFont)
{
    ColumnNumberWidths widths;
    EXPECT_TRUE(widths.IsNew(1, 0, L"12,50"));
    const unsigned first = widths.GetStamp();
    widths.Take(1, 0, L"12,50", 40);
    EXPECT_NE(widths.GetStamp(), first);
    EXPECT_EQ(widths.Widest(1), 40);
    EXPECT_EQ(widths.Widest(0), 0);
    EXPECT_FALSE(widths.IsNew(1, 0, L"99,99")) << "as long, in the same font";
    EXPECT_TRUE(widths.IsNew(1, 0, L"123,50"));
    EXPECT_TRUE(widths.IsNew(1, 7, L"99,99")) << "in another font";
    EXPECT_FALSE(widths.IsNew(1, 0, L"PKNORLEN")) << "names are not measured";
    EXPECT_FALSE(widths.IsNew(-1, 0, L"12,50"));

    const unsigned measured = widths.GetStamp();
    widths.Take(1, 7, L"99,99", 30);
    EXPECT_EQ(widths.GetStamp(), measured) << "no wider";
    EXPECT_FALSE(widths.IsNew(1, 7, L"99,99"));
    widths.Clear();
    EXPECT_NE(widths.GetStamp(), measured);
    EXPECT_NE(widths.GetStamp(), 0u);
    EXPECT_EQ(widths.Widest(1), 0);
    EXPECT_TRUE(widths.IsNew(1, 0, L"99,99"));
}

// In a column that holds words each name is measured once in each font,
// whatever its length (letters differ in width); its numbers still by
// their length.
TEST(ColumnNumberWidthsTest, AColumnOfWordsMeasuresEachNameOnceInEachFont)
{
    ColumnNumberWidths widths;
    EXPECT_TRUE(widths.IsNew(0, 0, L"FS20M27", true));
    widths.Take(0, 0, L"FS20M27", 52);
    EXPECT_FALSE(widths.IsNew(0, 0, L"FS20M27", true));
    EXPECT_TRUE(widths.IsNew(0, 0, L"WWWWWWW", true)) << "as long, yet wider";
    EXPECT_TRUE(widths.IsNew(0, 0, L"KGH", true)) << "shorter";
    EXPECT_TRUE(widths.IsNew(0, 3, L"FS20M27", true)) << "in a larger font";
    EXPECT_FALSE(widths.IsNew(0, 0, L"", true));
    widths.Take(0, 0, L"12,50", 40);
    EXPECT_FALSE(widths.IsNew(0, 0, L"99,99", true));
    EXPECT_EQ(widths.Widest(0), 52);
    widths.Take(0, 3, L"FS20M27", 70);
    EXPECT_EQ(widths.Widest(0), 70);
    widths.Clear();
    EXPECT_TRUE(widths.IsNew(0, 0, L"FS20M27", true));
}
