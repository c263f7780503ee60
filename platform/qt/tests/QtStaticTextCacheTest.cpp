#include "platform/qt/QtStaticTextCache.h"

#include <gtest/gtest.h>

#include <QFont>

#include <algorithm>

#include <string>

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
