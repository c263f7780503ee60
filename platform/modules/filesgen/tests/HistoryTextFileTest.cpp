/*
 * Pins down the text HistoryTextFile writes for a ticker's bars, the column separators it takes
 * and the file names it gives. The expected text is compared in full, header and final line end
 * included.
 */
#include "platform/modules/filesgen/HistoryTextFile.h"

#include <gtest/gtest.h>

TEST(HistoryTextFile, WritesTheHeaderAndOneLinePerBarOldestFirst)
{
    // The second bar holds the awkward values: a time of 9:00 that the date column drops, a high
    // that differs from 0.3 only in its 17th digit, a low that must not print as 1e-4, and a
    // volume of 10.5 that becomes 11.
    const std::vector<PriceBar> bars{
        {NDateTime(2026, 1, 2), 61.2, 62.0, 60.95, 61.5, 123456.0},
        {NDateTime(2026, 1, 5, 9, 0), 0.1, 0.30000000000000004, 1e-4, 1234.5678, 10.5},
        {NDateTime(2026, 12, 31), 1500, 1500, 1500, 1500, 0},
    };
    EXPECT_EQ(HistoryTextFile::Format(L"PKNORLEN", bars, ','),
              "<TICKER>,<DTYYYYMMDD>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>\n"
              "PKNORLEN,20260102,61.2,62,60.95,61.5,123456\n"
              // Prices keep every digit that tells them apart; volume is whole.
              "PKNORLEN,20260105,0.1,0.30000000000000004,0.0001,1234.5678,11\n"
              "PKNORLEN,20261231,1500,1500,1500,1500,0\n");
    // With no bars the header alone remains.
    EXPECT_EQ(HistoryTextFile::Format(L"ŻABKA", {}, ','), "<TICKER>,<DTYYYYMMDD>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>\n");
    EXPECT_EQ(HistoryTextFile::Format(L"KGHM", {bars[0]}, ';'),
              "<TICKER>;<DTYYYYMMDD>;<OPEN>;<HIGH>;<LOW>;<CLOSE>;<VOL>\nKGHM;20260102;61.2;62;60.95;61.5;123456\n");
}

TEST(HistoryTextFile, TheUsersCsvSeparatorsPartTheColumnsAnyOtherIsAComma)
{
    for (const wchar_t separator : {L',', L';', L' ', L'\t'})
        EXPECT_EQ(HistoryTextFile::SeparatorOf(separator), static_cast<char>(separator));
    for (const wchar_t separator : {L'.', L'0', L'\n', L'\0', L'ą'})
        EXPECT_EQ(HistoryTextFile::SeparatorOf(separator), ',') << static_cast<int>(separator);
}

TEST(HistoryTextFile, TickersThatCannotNameAFileGetNoFileName)
{
    // An empty file name means refusal.
    const struct {
        const wchar_t* ticker;
        const wchar_t* file;
    } cases[] = {
        {L"PKNORLEN", L"PKNORLEN.txt"}, {L"WIG20", L"WIG20.txt"}, {L"FW20H27", L"FW20H27.txt"},
        {L"", L""}, {L"..", L""}, {L"A/B", L""}, {L"..\\X", L""}, {L"A\nB", L""},
    };
    for (const auto& each : cases)
        EXPECT_EQ(HistoryTextFile::FileName(each.ticker), each.file) << each.ticker;
}
