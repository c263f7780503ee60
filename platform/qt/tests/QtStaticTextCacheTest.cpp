#include "platform/qt/QtStaticTextCache.h"

#include <gtest/gtest.h>

#include <QFont>

#include <algorithm>
#include <string>
#include <vector>

// A live feed draws new texts without end (prices, times): the pictures a
// font keeps stay within their bound, and a line drawn again is found.
TEST(QtStaticTextCacheTest, PicturesOfEndlessNewTextsStayWithinTheirBound)
{
    QFont font;
    font.setPixelSize(20);
    QtStaticTextCache::Lines lines(font);
    const std::wstring kept = L"kurs 123,45";
    const auto first = lines.GetPicture(kept, qRgb(0, 0, 0));
    ASSERT_NE(first.ink, nullptr);
    EXPECT_EQ(lines.GetPicture(kept, qRgb(0, 0, 0)).ink, first.ink);
    EXPECT_NE(lines.GetPicture(kept, qRgb(255, 0, 0)).ink, first.ink);

    std::size_t most = 0;
    for (int i = 0; i < 1000; ++i) {
        lines.GetPicture(L"12:" + std::to_wstring(100000 + i) + L" wolumen", qRgb(0, 0, 0));
        most = std::max(most, lines.GetPictureBytes());
    }
    EXPECT_GT(most, QtStaticTextCache::kMaxPictureBytes / 2);
    EXPECT_LT(most, QtStaticTextCache::kMaxPictureBytes + 64 * 1024);
}

// The table of pictures grows as a font draws more lines: every line kept
// before is found after it grew, not drawn again.
TEST(QtStaticTextCacheTest, LinesKeptBeforeTheTableGrewAreFoundAfter)
{
    QFont font;
    font.setPixelSize(12);
    QtStaticTextCache::Lines lines(font);
    std::vector<const std::uint32_t*> inks;
    for (int i = 0; i < 300; ++i)
        inks.push_back(lines.GetPicture(std::to_wstring(i), qRgb(0, 0, 0)).ink);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(lines.GetPicture(std::to_wstring(i), qRgb(0, 0, 0)).ink, inks[static_cast<std::size_t>(i)]) << i;
}
