/*
 * Checks how RichText turns markup into paragraphs of runs, how Escape and Parse cancel out, and
 * how words wrap to a width. Each test passes literals through RichText::Parse and reads back
 * runs, indents, plain text or a size. FixedPitchGraphics gives every character the same width, so
 * expected sizes can be worked out by hand.
 */
#include "platform/kit/RichText.h"
#include "platform/ui/FixedPitchGraphics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TextRun = RichText::Run;

// Drops the indents, so the table compares only text, bold and half-point size.
std::vector<std::vector<TextRun>> Runs(const RichText& text)
{
    std::vector<std::vector<TextRun>> runs;
    for (const auto& paragraph : text.GetParagraphs())
        runs.push_back(paragraph.runs);
    return runs;
}

TEST(RichTextTest, ReadsTheSubsetAndSkipsTheRest)
{
    struct Case {
        const wchar_t* rtf;
        std::vector<std::vector<TextRun>> runs;
    };
    const std::vector<Case> cases = {
        {L"{\\rtf1 plain}", {{{L"plain", false, 24}}}},
        {L"{\\b bold\\b0  not}", {{{L"bold", true, 24}, {L" not", false, 24}}}},
        {L"{\\fs16 a\\par b\\par}", {{{L"a", false, 16}}, {{L"b", false, 16}}}},
        {L"{{\\b in} out}", {{{L"in", true, 24}, {L" out", false, 24}}}},
        {L"{\\*\\generator Msftedit;}{\\fonttbl{\\f0 Arial;}}x", {{{L"x", false, 24}}}},
        {L"{\\unknown12 x\\cf1 y}", {{{L"xy", false, 24}}}},
        {L"{a\\\\b\\{c\\}d}", {{{L"a\\b{c}d", false, 24}}}},
        {L"{\\uc1\\u379?\\u243?\\'b1}", {{{L"\u017B\u00F3\u00B1", false, 24}}}},
        {L"{\\u-10179?\\u-8704?}", {{{L"\U0001F600", false, 24}}}},
        {L"{a\r\nb}", {{{L"ab", false, 24}}}},
        {L"{a\\par\\par b}", {{{L"a", false, 24}}, {{L"", false, 24}}, {{L"b", false, 24}}}},
        {L"{unclosed \\b", {{{L"unclosed ", false, 24}}}},
        {L"}}{x", {{{L"x", false, 24}}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Runs(RichText::Parse(c.rtf)), c.runs) << std::wstring(c.rtf).size();
}

TEST(RichTextTest, IndentHoldsUntilParagraphDefaults)
{
    // \pard precedes the \par that ends b, so b already loses the 144: the indent in force at a
    // paragraph's end counts.
    const RichText text = RichText::Parse(L"{\\li144 a\\par b\\pard\\par c}");
    ASSERT_EQ(text.GetParagraphs().size(), 3u);
    EXPECT_EQ(text.GetParagraphs()[0].indentTwips, 144);
    EXPECT_EQ(text.GetParagraphs()[1].indentTwips, 0);
    EXPECT_EQ(text.GetParagraphs()[2].indentTwips, 0);
}

// Whatever a text holds, escaped it reads back as itself and never as markup.
TEST(RichTextTest, EscapedTextReadsBackAsItIs)
{
    for (const std::wstring text : {L"{\\b0 x}", L"\\par \\u65?", L"Zażółć gęślą jaźń", L"\U0001F4C8 kurs }{",
                                    L"a\\", L"\\'41", L"{\\*\\x}"}) {
        const RichText read = RichText::Parse(L"{\\rtf1\\uc1 " + RichText::Escape(text) + L"}");
        EXPECT_EQ(read.GetPlainText(), text + L"\n");
        ASSERT_EQ(read.GetParagraphs().size(), 1u);
        EXPECT_EQ(read.GetParagraphs()[0].runs.size(), 1u);
    }
    EXPECT_EQ(RichText::Escape(L"a\r\nb"), L"a\nb");
}

TEST(RichTextTest, WordsWrapAtTheWidthAndALongWordStandsAlone)
{
    FixedPitchGraphics graphics;
    // 16 half points: 11 pixels high, 6 pixels a character, lines of 14.
    const RichText text = RichText::Parse(L"{\\fs16 aaaa bbbb cccc\\par\\li144 dd}");
    EXPECT_EQ(text.CalcSize(graphics, 1000), (CSize{84, 28}));
    // "aaaa bbbb" is 54 wide: the third word goes to the next line.
    EXPECT_EQ(text.CalcSize(graphics, 60), (CSize{54, 42}));
    // One word per line once even two do not fit; a word never breaks.
    EXPECT_EQ(text.CalcSize(graphics, 10), (CSize{24, 56}));
    // The indented paragraph starts 10 pixels in.
    EXPECT_EQ(RichText::Parse(L"{\\fs16\\li144 dd}").CalcSize(graphics, 1000), (CSize{22, 14}));
}

} // namespace
