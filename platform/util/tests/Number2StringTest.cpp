/*
 * Checks number texts with fixed, shortest and minimal decimals, and the form that shortens a
 * number to a given width.
 */
#include "platform/util/Number2String.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Number2String, FormatUsesFixedDecimalsAndPoint)
{
    EXPECT_EQ(Number2String::Format(12.5, 2), L"12.50");
    EXPECT_EQ(Number2String::Format(2.675, 0), L"3");
    // Rounding leaves a negative zero, which must lose its sign.
    EXPECT_EQ(Number2String::Format(-0.001, 2), L"0.00");
    EXPECT_EQ(Number2String::Format(12345678, 0), L"12345678");
    // Here -1 hides the binary error of the sum; ToString with -1 keeps it, so that the text reads
    // back as the same double.
    EXPECT_EQ(Number2String::Format(0.1 + 0.2, -1), L"0.3");
    EXPECT_EQ(Number2String::Format(std::numeric_limits<double>::quiet_NaN(), 2), L"");
}

TEST(Number2String, ToStringReadsBackExactly)
{
    EXPECT_EQ(Number2String::ToString(0.1 + 0.2, -1), L"0.30000000000000004");
    EXPECT_EQ(Number2String::ToString(100000000.0, -1), L"100000000");
    EXPECT_EQ(Number2String::ToString(25.0, 2), L"25.00");
}

TEST(Number2String, MinimalPrecisionKeepsSomeTrailingZeros)
{
    // Four decimals at most, two at least: 12.5000 loses only two of its zeros.
    EXPECT_EQ(Number2String(L"%s", 12.5, 4, 2).GetText(), L"12.50");
    EXPECT_EQ(Number2String(L"%s", 12.3456, 4, 2).GetText(), L"12.3456");
    EXPECT_EQ(Number2String(L"%s", 12.0, 4, 0).GetText(), L"12");
    EXPECT_EQ(Number2String(L"[%s] 100%%", 7.0, 2).GetText(), L"[7.00] 100%");
}

TEST(Number2String, FittedFormShortensUntilItFits)
{
    // One unit a character, so the widths below are character counts.
    const Number2String::TextMeasure charWidth = [](const std::wstring& text) { return static_cast<int>(text.size()); };
    EXPECT_EQ(Number2String(L"%s", charWidth, 20, 12345678.0, 0).GetText(), L"12345678");
    // Eight digits exceed 7, so the number is given in thousands: 12345.678 rounds to 12346k.
    EXPECT_EQ(Number2String(L"%s", charWidth, 7, 12345678.0, 0).GetText(), L"12346k");
    EXPECT_EQ(Number2String(L"%s", charWidth, 5, 12345678.0, 0).GetText(), L"12.3M");
    // 1234.57 takes seven characters, so the width wins over the minimum of two decimals.
    EXPECT_EQ(Number2String(L"%s", charWidth, 6, 1234.5678, 4, 2).GetText(), L"1234.6");
    // The width is for the number alone: -12M is four characters, the brackets come on top.
    EXPECT_EQ(Number2String(L"(%s)", charWidth, 4, -12345678.0, 0).GetText(), L"(-12M)");
}
