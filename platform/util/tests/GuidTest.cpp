/*
 * Checks that created ids are distinct and well formed, and that the text form converts both ways.
 */
#include "platform/util/Guid.h"

#include <gtest/gtest.h>

#include <regex>

TEST(Guid, CreateGivesDistinctVersion4Texts)
{
    const Guid a = Guid::Create();
    const Guid b = Guid::Create();
    EXPECT_NE(a, b);
    EXPECT_FALSE(a.IsNull());
    const std::wstring text = Guid::Convert(a);
    // The 4 that opens the third group is the version; 8, 9, A or B opening the fourth is the
    // variant.
    EXPECT_TRUE(std::regex_match(text, std::wregex(L"\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}")))
        << text;
}

TEST(Guid, TextRoundTripAndRefusals)
{
    Guid parsed;
    ASSERT_TRUE(Guid::Convert(L"{0123abcd-4567-89AB-cdef-0123456789ab}", parsed));
    // Input may be in either case and without braces; output is braced and upper case.
    EXPECT_EQ(Guid::Convert(parsed), L"{0123ABCD-4567-89AB-CDEF-0123456789AB}");
    ASSERT_TRUE(Guid::Convert(L"0123abcd-4567-89ab-cdef-0123456789ab", parsed));
    EXPECT_EQ(parsed.bytes[0], 0x01);
    EXPECT_EQ(parsed.bytes[15], 0xAB);
    // In turn: empty, no digits, no closing brace, a G at the end, a 0 in place of the first
    // hyphen.
    for (const wchar_t* bad : {L"", L"{null}", L"{0123abcd-4567-89ab-cdef-0123456789ab",
                               L"0123abcd-4567-89ab-cdef-0123456789aG", L"0123abcd04567-89ab-cdef-0123456789ab"})
        EXPECT_FALSE(Guid::Convert(bad, parsed)) << bad;
    EXPECT_TRUE(Guid().IsNull());
}
