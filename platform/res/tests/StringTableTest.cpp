/*
 * Checks StringTable on short inline texts: reading and decoding, repeated ids, broken lines and
 * unknown escapes. The tests compare the texts found as well as the problems reported, since a
 * line can be skipped with a report or, for an unknown escape, kept with one.
 */
#include "platform/res/StringTable.h"

#include <gtest/gtest.h>

namespace {

struct Parsed {
    StringTable table;
    std::vector<std::wstring> problems;
};

// The table keeps views into text, so the argument must outlive the returned value. String
// literals do; a temporary std::string would leave the table dangling.
Parsed Parse(std::string_view text)
{
    Parsed parsed;
    parsed.table = StringTable::Parse(text, L"test.tsv", parsed.problems);
    return parsed;
}

} // namespace

TEST(StringTableTest, ReadsTextsWithEscapesCommentsAndWindowsLineEnds)
{
    // The ids are out of order on purpose of the lookup: 33 comes after 280, and 7 comes last.
    // That last line has no line feed and nothing after its tab, yet it counts as the fifth entry.
    const Parsed parsed = Parse("# comment\n"
                                "\n"
                                "32\tOtwórz okno zapisane w pliku\r\n"
                                "280\tCzy chcesz\\ni wierszy?\n"
                                "33\tA\\tB\\\\C\n"
                                "127\t Wartości \n"
                                "7\t");
    EXPECT_TRUE(parsed.problems.empty());
    EXPECT_EQ(parsed.table.Size(), 5U);
    EXPECT_EQ(*parsed.table.Find(32), L"Otwórz okno zapisane w pliku");
    EXPECT_EQ(*parsed.table.Find(280), L"Czy chcesz\ni wierszy?");
    EXPECT_EQ(*parsed.table.Find(33), L"A\tB\\C");
    EXPECT_EQ(*parsed.table.Find(127), L" Wartości ");
    // An empty text is still a text: Find gives an empty string for 7 but nothing for 8.
    EXPECT_EQ(*parsed.table.Find(7), L"");
    EXPECT_FALSE(parsed.table.Find(8));
    EXPECT_TRUE(parsed.table.Contains(7));
    EXPECT_FALSE(parsed.table.Contains(8));
}

TEST(StringTableTest, SecondTextOfAnIdIsReportedAndTheFirstStays)
{
    // Out of order too: an id below those read before.
    const Parsed parsed = Parse("5\tpierwszy\n6\tinny\n5\tdrugi\n2\tniższy\n2\tjeszcze\n");
    ASSERT_EQ(parsed.problems.size(), 2U);
    EXPECT_EQ(parsed.problems.front(), L"test.tsv:3: drugi tekst dla identyfikatora 5");
    EXPECT_EQ(parsed.problems.back(), L"test.tsv:5: drugi tekst dla identyfikatora 2");
    EXPECT_EQ(*parsed.table.Find(5), L"pierwszy");
    EXPECT_EQ(*parsed.table.Find(6), L"inny");
    EXPECT_EQ(*parsed.table.Find(2), L"niższy");
    EXPECT_EQ(parsed.table.Size(), 3U);
}

TEST(StringTableTest, BrokenLinesAreReportedAndSkipped)
{
    // The number above 32 bits is one more than the largest id, 4294967295. The last case ends in
    // the first byte of a two-byte UTF-8 sequence.
    const char* broken[] = {
        "5",                 // no text
        "5\ta\tb",           // a tab in the text must be escaped
        "-5\ttekst",         // sign
        " 5\ttekst",         // blank before the id
        "5x\ttekst",         // not a number
        "4294967296\ttekst", // above 32 bits
        "5\t\xC5",           // cut UTF-8 sequence
    };
    for (const char* line : broken) {
        const Parsed parsed = Parse(line);
        EXPECT_EQ(parsed.table.Size(), 0U) << line;
        // Exactly one problem, because parsing leaves a line at the first check that fails.
        EXPECT_EQ(parsed.problems.size(), 1U) << line;
    }
}

TEST(StringTableTest, UnknownEscapeIsReportedAndKeptAsWritten)
{
    // The first text reads C:\temp\x, where "\t" is a known escape and turns into a tab, while
    // "\x" is unknown and stays. The second ends in a lone backslash, so each line gives one
    // problem.
    const Parsed parsed = Parse("5\tC:\\temp\\x\n6\tkoniec\\");
    EXPECT_EQ(parsed.problems.size(), 2U);
    EXPECT_EQ(*parsed.table.Find(5), L"C:\temp\\x");
    EXPECT_EQ(*parsed.table.Find(6), L"koniec\\");
}
