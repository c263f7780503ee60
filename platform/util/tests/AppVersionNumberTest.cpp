/*
 * Pins down how version texts are parsed, printed and ordered, and which texts are refused.
 */
#include "platform/util/AppVersionNumber.h"

#include <gtest/gtest.h>

TEST(AppVersionNumber, ParsesFormatsAndCompares)
{
    const auto version = AppVersionNumber::FromString(L"4.2.211.0");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->GetBuild(), 211u);
    EXPECT_EQ(version->ToString(), L"4.2.211.0");
    EXPECT_LT(*AppVersionNumber::FromString(L"4.1.58.0"), *version);
    // Parts compare as numbers; as text, "9" would sort after "10".
    EXPECT_LT(*AppVersionNumber::FromString(L"4.2.9.0"), *AppVersionNumber::FromString(L"4.2.10.0"));
    // The largest 32-bit value still fits; the last text of the next test is one more and is
    // refused.
    EXPECT_EQ(AppVersionNumber::FromString(L"4294967295.0.0.1")->GetMajor(), 4294967295u);
}

TEST(AppVersionNumber, RefusesAnythingButFourNumbers)
{
    for (const wchar_t* bad : {L"", L"4.2.211", L"4.2.211.0.1", L".4.2.211", L"4..211.0", L"4.2.211.",
                               L"4.2.-1.0", L"4.2. 1.0", L"4.2.211.0x", L"4294967296.0.0.0"})
        EXPECT_FALSE(AppVersionNumber::FromString(bad)) << bad;
}
