/*
 * Pins the version rule and the program's own version text.
 */
#include "app/AppVersion.h"

#include <gtest/gtest.h>

namespace {

TEST(AppVersionTest, OnlyTextsWithThreeDotsAfterTheFirstCharacterAreVersions)
{
    const struct {
        const wchar_t* text;
        const wchar_t* validated;
    } cases[] = {
        {L"4.2.211.0", L"4.2.211.0"}, {L"4.1.58.0", L"4.1.58.0"}, {L"4.2.211", L""},  {L"4.2.211.0.1", L""},
        {L".2.211.0", L""},           {L".2.211.0.", L".2.211.0."}, {L"", L""},       {L"...", L""},
        {L"a...", L"a..."},
    };
    // Digits aren't required: L"a..." passes with dots at 1, 2 and 3, while L"..." fails because
    // its dot at index 0 doesn't count.
    for (const auto& c : cases)
        EXPECT_EQ(ValidateVersionText(c.text), c.validated) << c.text;
    EXPECT_EQ(GetAppVersionText(), L"4.2.211.0");
}

}  // namespace
