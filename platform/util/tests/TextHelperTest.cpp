/*
 * Pins down how TextHelper converts between wide text, UTF-8 and UTF-16, and how it handles case,
 * blanks, replacement and numbers. Decoding comes in two kinds: the strict one refuses malformed
 * input and leaves the output alone, the lenient one puts U+FFFD in its place and goes on. The
 * expected bytes are written as escapes where the exact encoding matters.
 */
#include "platform/util/TextHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

TEST(TextHelper, Utf8RoundTripsAllPlanes)
{
    const std::wstring text = L"Zażółć gęślą jaźń \u20AC \U0001F600 A";
    EXPECT_EQ(TextHelper::FromUtf8(TextHelper::ToUtf8(text)), text);
    // U+0105 splits into the bits 00100 and 000101, which gives the bytes C4 and 85.
    EXPECT_EQ(TextHelper::ToUtf8(L"\u0105"), "\xC4\x85");
    EXPECT_EQ(TextHelper::ToUtf8(L"\U0001F600"), "\xF0\x9F\x98\x80");
}

TEST(TextHelper, StrictDecodingRefusesMalformedInput)
{
    const char* bad[] = {
        "\xC0\xAF",             // overlong '/'
        "\xE0\x80\xAF",         // overlong
        "\xF0\x80\x80\xAF",     // overlong
        "\xED\xA0\x80",         // surrogate U+D800
        "\xF4\x90\x80\x80",     // above U+10FFFF
        "\xF8\x88\x80\x80\x80", // five-byte form
        "\xC4",                 // truncated
        "ab\xE2\x82",           // truncated at the end
        "\x80",                 // lone continuation byte
    };
    for (const char* text : bad) {
        // The text set beforehand shows that a failed conversion leaves the caller's string
        // untouched.
        std::wstring out = L"kept";
        EXPECT_FALSE(TextHelper::TryFromUtf8(text, out)) << text;
        EXPECT_EQ(out, L"kept");
        EXPECT_FALSE(TextHelper::IsValidUtf8(text));
    }
    std::wstring out;
    // F4 8F BF BF is U+10FFFF, the highest code point, so the upper limit itself must still be
    // accepted. It fits in one wchar_t because wchar_t has 32 bits here.
    ASSERT_TRUE(TextHelper::TryFromUtf8("\xF4\x8F\xBF\xBF", out));
    EXPECT_EQ(out, std::wstring(1, static_cast<wchar_t>(0x10FFFF)));
}

// Long ASCII runs are taken eight bytes at a time: what follows a run, or
// sits between two, is still decoded and checked.
TEST(TextHelper, AsciiRunsAroundOtherText)
{
    // The run is 25 bytes long, three blocks of eight and one byte over, so the text after it does
    // not start on a block boundary.
    const std::string run = "Settings value 0123456789";
    EXPECT_TRUE(TextHelper::IsValidUtf8(run + "\xC4\x85" + run + "\xE2\x82\xAC" + run));
    for (const char* bad : {"\xC4", "\x80", "\xED\xA0\x80"}) {
        EXPECT_FALSE(TextHelper::IsValidUtf8(run + bad)) << bad;
        EXPECT_FALSE(TextHelper::IsValidUtf8(run + bad + run)) << bad;
    }
    const std::wstring wide = L"Settings value 0123456789ąę€ and more ASCII text😀";
    EXPECT_EQ(TextHelper::FromUtf8(TextHelper::ToUtf8(wide)), wide);
    EXPECT_EQ(TextHelper::ToUtf8(L"0123456789ą"), "0123456789\xC4\x85");
    // The lead byte lacks its continuation, so it alone is replaced; the x after it must not be
    // swallowed.
    EXPECT_EQ(TextHelper::FromUtf8(run + "\xC4" + "x"), L"Settings value 0123456789\uFFFDx");
}

TEST(TextHelper, LenientDecodingReplacesEachBadSequenceOnce)
{
    // E2 82 is the start of one valid sequence cut short, so it gives one replacement. C0 can
    // never start a sequence and AF is then a stray continuation byte, so the next case gives two.
    // The literal is split because b would otherwise be read as part of the hex escape.
    EXPECT_EQ(TextHelper::FromUtf8("a\xE2\x82" "b"), L"a\uFFFDb");
    EXPECT_EQ(TextHelper::FromUtf8("\xC0\xAF"), L"\uFFFD\uFFFD");
    EXPECT_EQ(TextHelper::ToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
}

TEST(TextHelper, Utf16PairsAndUnpairedSurrogates)
{
    const std::wstring text = L"ł\U0001F600";
    // U+1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, give D83D and its lower ten,
    // 0x200, give DE00.
    EXPECT_EQ(TextHelper::ToUtf16(text), u"ł\xD83D\xDE00");
    EXPECT_EQ(TextHelper::FromUtf16(TextHelper::ToUtf16(text)), text);
    // A high surrogate followed by a letter and a low one with nothing before it are each replaced
    // on their own, and the b between them stays.
    EXPECT_EQ(TextHelper::FromUtf16(u"a\xD83D" "b\xDE00"), L"a\uFFFDb\uFFFD");
}

TEST(TextHelper, CaseMappingCoversPolishWithoutLocale)
{
    EXPECT_EQ(TextHelper::ToUpper(L"ąćęłńóśźż abc"), L"ĄĆĘŁŃÓŚŹŻ ABC");
    EXPECT_EQ(TextHelper::ToLower(L"ĄĆĘŁŃÓŚŹŻ ABC"), L"ąćęłńóśźż abc");
    EXPECT_TRUE(TextHelper::EqualsNoCase(L"Łódź", L"ŁÓDŹ"));
    // Ignoring case does not mean ignoring accents: Ł and L remain different letters.
    EXPECT_FALSE(TextHelper::EqualsNoCase(L"Łódź", L"Lodz"));
}

TEST(TextHelper, TrimRemovesUnicodeBlanks)
{
    EXPECT_EQ(TextHelper::Trim(L" \t\u00A0 PKN ORLEN \u3000\n"), L"PKN ORLEN");
    EXPECT_EQ(TextHelper::Trim(L" \t "), L"");
}

TEST(TextHelper, ReplaceFirstLeavesATextWithoutThePatternAsItIs)
{
    std::wstring text = L"Nie zapisano: %s (%s)";
    TextHelper::ReplaceFirst(text, L"%s", L"HTTP 500");
    EXPECT_EQ(text, L"Nie zapisano: HTTP 500 (%s)");
    std::wstring plain = L"Nie zapisano";
    TextHelper::ReplaceFirst(plain, L"%s", L"HTTP 500");
    EXPECT_EQ(plain, L"Nie zapisano");
}

TEST(TextHelper, ToDoubleTakesOnlyAWholeFiniteNumber)
{
    // Blanks around the number and a decimal comma are accepted. Trailing text, infinities, NaN
    // and a value too large for a double, such as 1e999, are refused.
    const std::pair<std::wstring, std::optional<double>> cases[] = {
        {L"7.25", 7.25}, {L" -3,5 ", -3.5}, {L"1e3", 1000.0}, {L"", std::nullopt}, {L"  ", std::nullopt},
        {L"abc", std::nullopt}, {L"12abc", std::nullopt}, {L"1.2.3", std::nullopt}, {L"inf", std::nullopt},
        {L"nan", std::nullopt}, {L"1e999", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        // The 42 must still be there after a refusal, which shows that a failed parse does not
        // write to the output.
        double value = 42.0;
        EXPECT_EQ(TextHelper::ToDouble(text, value), expected.has_value()) << text;
        EXPECT_EQ(value, expected.value_or(42.0)) << text;
    }
}
