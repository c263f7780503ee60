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

// A grid skips measuring a number its cell plainly holds: the bound told
// from the characters is never below the width measured, in any font a
// table draws with, for numbers, marks and names alike.
TEST(QtStaticTextCacheTest, TheWidthBoundIsNeverBelowTheMeasuredWidth)
{
    const std::wstring texts[] = {L"123,45", L"1\u00A0286,00", L"-2,35%", L"07:00:36", L"17.12.2026", L"[49,74]",
                                  L"+0,5", L"\u22121,75", L"11111111", L"0,0001", L"PKNORLEN", L"Wolumen łączny",
                                  L"1/2", L"(1 234 567)", L"WIG20 \u2192 2 345,67", L""};
    for (const char* family : {"Liberation Sans", "Liberation Serif", "DejaVu Sans Mono"})
        for (const int pixels : {9, 12, 13, 17, 24, 40})
            for (const bool bold : {false, true}) {
                QFont font(family);
                font.setPixelSize(pixels);
                font.setBold(bold);
                QtStaticTextCache::Lines lines(font);
                for (const std::wstring& text : texts)
                    EXPECT_GE(lines.GetWidthBound(text), lines.GetWidth(text))
                        << family << " " << pixels << (bold ? " bold: " : ": ") << QString::fromStdWString(text).toStdString();
            }
}
