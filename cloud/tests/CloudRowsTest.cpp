/*
 * Checks the list rows built from cloud definitions and events, with their cell texts, sides and
 * times, and the lines the cloud log writes. Rows are made straight from values and the log
 * functions are called directly, so no server or window takes part. Both the event time and the
 * moment taken as now are passed in, which keeps the time tests independent of the clock. The log
 * is one shared instance, so the test that gives it a writer has to remove it again.
 */
#include "cloud/CloudAlertEventListRow.h"
#include "cloud/CloudAlertsListRow.h"
#include "cloud/CloudLog.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Gives the seconds since the epoch for a UTC calendar time. timegm() reads the fields as UTC,
// where mktime() would take them as local time and make the results depend on the computer's zone.
std::int64_t Utc(int year, int month, int day, int hour, int minute, int second)
{
    std::tm utc{};
    // tm counts years from 1900 and months from 0, so November 2026 is stored as 126 and 10.
    utc.tm_year = year - 1900;
    utc.tm_mon = month - 1;
    utc.tm_mday = day;
    utc.tm_hour = hour;
    utc.tm_min = minute;
    utc.tm_sec = second;
    return static_cast<std::int64_t>(timegm(&utc));
}

TEST(CloudRowsTest, DefinitionRowIsAnEditableCloudRow)
{
    // The false is what IsActive() returns. It leaves IsEditable() alone, so an inactive cloud row
    // can still be edited.
    CloudAlertsListRow row(L"Nazwa", L"KRW SA", false, 42);
    EXPECT_EQ(row.GetCellText(0), L"Nazwa");
    EXPECT_EQ(row.GetCellText(1), L"KRW SA");
    EXPECT_EQ(row.GetCellText(2), L"");
    EXPECT_EQ(row.GetKind(), IAlertListRow::kCloud);
    EXPECT_TRUE(row.IsEditable());
    EXPECT_FALSE(row.IsActive());
    EXPECT_EQ(row.GetAlertId(), 42);
}

TEST(CloudRowsTest, EventRowShowsValueSideAndTime)
{
    // The last argument is the side, and 0 and 1 change places on the way: 0 reads back as 1 and 1
    // as 0, while 2 stays 2. The 2 before it is the number of decimals, which makes 12.5 read
    // "12,50".
    CloudAlertEventListRow buy(7, L"A", L"KRW SA", 12.5, Utc(2026, 11, 13, 8, 5, 3), 2, 0);
    EXPECT_EQ(buy.GetName(), L"A");
    EXPECT_EQ(buy.GetCellText(1), L"KRW SA");
    EXPECT_EQ(buy.GetCellText(2), L"12,50");
    EXPECT_EQ(buy.GetCellText(4), L"");
    EXPECT_EQ(buy.GetSide(), 1);
    EXPECT_TRUE(buy.HasIcon(0));
    EXPECT_FALSE(buy.HasIcon(1));
    EXPECT_EQ(buy.GetCellAlignment(2), 2);
    EXPECT_EQ(buy.GetCellAlignment(3), 2);
    EXPECT_EQ(buy.GetCellAlignment(1), 0);
    EXPECT_TRUE(buy.IsCloudEvent());
    EXPECT_EQ(buy.GetAlertId(), 7);
    EXPECT_EQ(CloudAlertEventListRow(7, L"A", L"", 1, 0, 2, 1).GetSide(), 0);
    EXPECT_EQ(CloudAlertEventListRow(7, L"A", L"", 1, 0, 2, 2).GetSide(), 2);
    // The price -100.0 is a marker with a text of its own. Other negative prices, such as -20.0 in
    // the next line, are formatted as numbers.
    EXPECT_EQ(CloudAlertEventListRow(7, L"A", L"", -100.0, 0, 2, 0).GetCellText(2), L"PKC");
    EXPECT_EQ(CloudAlertEventListRow(7, L"A", L"", -20.0, 0, 2, 0).GetDisplayText(2), L"-20,00");

    // Warsaw time whatever the computer's zone: UTC+1 in winter, UTC+2 in
    // summer, and the day is Warsaw's day.
    const struct {
        // 08:05:03 UTC on 13 November is 09:05:03 in Warsaw. At 22:00 UTC it is 23:00 there, still
        // the same day, so the time shows; at 23:00 UTC it is midnight and the date shows instead.
        // The last two rows share the day, or the day and month, with the event, so comparing part
        // of a date would not pass.
        std::int64_t event;
        std::int64_t today;
        const wchar_t* text;
    } times[] = {
        {Utc(2026, 11, 13, 8, 5, 3), Utc(2026, 11, 13, 22, 0, 0), L"09:05:03"},
        {Utc(2026, 7, 1, 7, 5, 3), Utc(2026, 7, 1, 12, 0, 0), L"09:05:03"},
        {Utc(2026, 7, 1, 22, 30, 0), Utc(2026, 7, 2, 6, 0, 0), L"00:30:00"},
        {Utc(2026, 11, 13, 8, 5, 3), Utc(2026, 11, 13, 23, 0, 0), L"2026-11-13"},
        {Utc(2026, 11, 13, 8, 5, 3), Utc(2026, 12, 13, 9, 0, 0), L"2026-11-13"},
        {Utc(2026, 11, 13, 8, 5, 3), Utc(2027, 11, 13, 9, 0, 0), L"2026-11-13"},
    };
    for (const auto& each : times)
        EXPECT_EQ(CloudAlertEventListRow::FormatEventTime(each.event, each.today), each.text) << each.text;

    // Highlighted from the first question on.
    EXPECT_FALSE(buy.IsHighlightOver());
    // The same row is asked a second time, because the first question may change what the row
    // remembers.
    EXPECT_FALSE(buy.IsHighlightOver());
}

TEST(CloudLogTest, LinesAreCutAndStampedOnlyWithAWriter)
{
    std::vector<std::wstring> lines;
    CloudLog::Instance().Write(L"nothing");
    CloudLog::Instance().SetWriter([&](const std::wstring& line) { lines.push_back(line); });
    CloudLog::Instance().Write(std::wstring(150, L'x'));
    // The writer holds a reference to the local vector, so it must be gone before the vector is.
    CloudLog::Instance().SetWriter(nullptr);
    CloudLog::Instance().Write(L"again nothing");
    ASSERT_EQ(lines.size(), 1u);
    // Nine characters of time stamp, 140 of text, six dots for the cut and the newline: the 150
    // characters become a line of 156.
    EXPECT_EQ(lines[0].size(), 9 + 140 + 6 + 1u);
    EXPECT_EQ(CloudLog::FormatLine(9, 5, 3, L"abc"), L" 9- 5- 3 abc\n");
}

TEST(CloudLogTest, FailureLineKeepsItsStatusReadableAfterTheCut)
{
    // The address alone is longer than the 140 characters a line keeps. FormatLine() cuts at the
    // end, where the status stands, so FailureText() has to shorten the address beforehand.
    const std::wstring url = L"https://cloud.example/rest/alertdefinition.xml?offset=0&limit=1000&_ts=" +
                             std::wstring(120, L'7');
    const std::wstring text = CloudLog::FailureText(L"eGetAllAlerts", url, L"HTTP 12007 connection refused");
    const std::wstring line = CloudLog::FormatLine(1, 2, 3, text);
    EXPECT_NE(line.find(L"status: HTTP 12007 connection refused\n"), std::wstring::npos) << line;
    EXPECT_EQ(line.find(L"......"), std::wstring::npos) << "no cut at the end";
    EXPECT_EQ(text.rfind(L"ExecuteRequest catch kind:eGetAllAlertshttps://cloud.example/rest/", 0), 0u);
    // A status that repeats the address keeps its code and its reason.
    const std::wstring repeated = L"HTTP 12007 GET " + url + L": Server returned nothing (no headers, no data)";
    // The long address now occurs twice, once as the request's own and once inside the status, and
    // both have to shrink for the line to fit.
    const std::wstring failed = CloudLog::FormatLine(1, 2, 3, CloudLog::FailureText(L"eGetUser", url, repeated));
    EXPECT_EQ(failed.find(L"......"), std::wstring::npos) << failed;
    EXPECT_NE(failed.find(L" status: HTTP 12007 "), std::wstring::npos) << failed;
    EXPECT_NE(failed.find(L"(no headers, no data)\n"), std::wstring::npos) << failed;
    // A short address stays whole.
    EXPECT_EQ(CloudLog::FailureText(L"eGetUser", L"https://a/rest/user.xml", L"HTTP 500"),
              L"ExecuteRequest catch kind:eGetUserhttps://a/rest/user.xml status: HTTP 500");
}

} // namespace
