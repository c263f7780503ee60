/*
 * Saves chart states into a Settings node, loads them back and compares the fields. Some cases
 * change or leave out keys between the two steps, which shows what Load does with damaged, refused
 * or older content. A refused load returns false, fills the error text and leaves the target state
 * alone. One case needs no node: it works out the date from which bars are requested.
 */
#include "platform/modules/chart/ChartState.h"

#include "platform/core/DataRequestParams.h"
#include "platform/core/Settings.h"
#include "platform/core/ShowedRange.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The state as its window file gives it back.
ChartState ThroughTheFile(const ChartState& state)
{
    Settings node;
    state.Save(node);
    ChartState read;
    std::wstring error;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. A failed load therefore still hands back the state, and the caller's own
    // checks run on it.
    EXPECT_TRUE(read.Load(node, error)) << error;
    return read;
}

} // namespace

TEST(ChartStateTest, TheWizardChoiceSurvivesTheWindowFile)
{
    DataRequestParams params;
    params.SetInterval(EInterval(3));
    params.SetMultiplicity(15);
    // The range counts sessions, yet the start date given here must still come through the file
    // beside the count of 20.
    params.SetDateTimes(NDateTime(2026, 11, 2), NDateTime(2026, 12, 16));
    ShowedRange range;
    range.SetShowedRangeType(ShowedRange::SessionCount);
    range.SetDeclaredSessionsCount(20);
    ChartState state = ChartState::FromChoice(L"Ortelan OnLine", L"KRW", params, range, ectBar, etatTransaction);
    state.barWidth = 3.5;

    Settings node;
    state.Save(node);
    ChartState read;
    std::wstring error;
    ASSERT_TRUE(read.Load(node, error)) << error;
    EXPECT_EQ(read.provider, L"Ortelan OnLine");
    EXPECT_EQ(read.ticker, L"KRW");
    EXPECT_EQ(read.interval, EInterval(3));
    EXPECT_EQ(read.multiplicity, 15u);
    EXPECT_EQ(read.rangeType, ShowedRange::SessionCount);
    EXPECT_EQ(read.sessions, 20u);
    EXPECT_EQ(read.from, NDateTime(2026, 11, 2));
    EXPECT_EQ(read.chartType, ectBar);
    EXPECT_EQ(read.timeAxisType, etatTransaction);
    EXPECT_DOUBLE_EQ(read.barWidth, 3.5);
}

TEST(ChartStateTest, IndicatorsSurviveTheWindowFileAndAFileWithoutThemStillReads)
{
    ChartState state;
    state.provider = L"Ortelan OnLine";
    state.ticker = L"KRW";
    Settings old;
    state.Save(old);
    EXPECT_FALSE(old.Exists(L"Indicators"));   // as files were before indicators
    ChartState read;
    // An indicator left from before the load: it must be gone afterwards, so Load replaces the
    // lists even when the file has no such node.
    read.indicators = {{1, {}}};
    std::wstring error;
    ASSERT_TRUE(read.Load(old, error)) << error;
    EXPECT_TRUE(read.indicators.empty());
    EXPECT_TRUE(read.userIndicators.empty());

    // Each entry is an id with its parameters. The third has two, one of them fractional, so both
    // the number of parameters and their fractions must survive.
    state.indicators = {{0, {20}}, {51, {14}}, {20, {20, 2.5}}};
    state.userIndicators = {L"Moje/Średnia", L"Inne/RSI bis"};
    Settings node;
    state.Save(node);
    ASSERT_TRUE(read.Load(node, error)) << error;
    EXPECT_EQ(read.indicators, state.indicators);
    EXPECT_EQ(read.userIndicators, state.userIndicators);

    // A damaged entry is skipped, the others read.
    node[L"Indicators"][L"Indicator1"].Clear();
    node[L"Indicators"][L"Count"] = 1000000;
    ASSERT_TRUE(read.Load(node, error)) << error;
    EXPECT_EQ(read.indicators, (std::vector<ChartState::Indicator>{state.indicators[0], state.indicators[2]}));
}

TEST(ChartStateTest, BadValuesAreRefusedAndLeaveTheStateAsItWas)
{
    const struct {
        const wchar_t* key;
        int value;
    } bad[] = {{L"Interval", 0}, {L"Interval", 9}, {L"ChartType", 8}, {L"ChartType", -1}};
    // Each round saves a valid state and then spoils one key, so a refusal can only come from that
    // key. The ticker in the node is "T", and an empty ticker in the target afterwards shows that
    // nothing was copied before the refusal.
    for (const auto& b : bad) {
        Settings node;
        ChartState valid;
        valid.provider = L"P";
        valid.ticker = L"T";
        valid.Save(node);
        node[b.key] = b.value;
        ChartState state;
        std::wstring error;
        EXPECT_FALSE(state.Load(node, error)) << b.key << b.value;
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(state.ticker.empty());
    }
    Settings missing;
    ChartState state;
    std::wstring error;
    EXPECT_FALSE(state.Load(missing, error));
    // With an empty node the error names the absent key, which tells the reader of the message
    // what to look for.
    EXPECT_NE(error.find(L"Provider"), std::wstring::npos);
}

TEST(ChartStateTest, ASessionCountReachesBackOverWeekends)
{
    ChartState state;
    state.rangeType = ShowedRange::SessionCount;
    // The day asked about counts as the first session: 16, 15 and 14 December, then over the
    // weekend 11, 10 and 9. The result is the start of that day, although the request was made at
    // noon.
    state.sessions = 6;
    // Wednesday 2026-12-16: six sessions back is Wednesday 2026-12-09.
    EXPECT_EQ(state.RequestFrom(NDateTime(2026, 12, 16, 12, 0)), NDateTime(2026, 12, 9));
    state.rangeType = ShowedRange::DateRange;
    state.from = NDateTime(2020, 1, 1);
    // With a date range the stored start date comes back as it is, whatever day is passed in.
    EXPECT_EQ(state.RequestFrom(NDateTime(2026, 12, 16)), NDateTime(2020, 1, 1));
}

TEST(ChartStateTest, TheViewSurvivesTheWindowFileAndOlderFilesKeepTheirBarWidth)
{
    ChartState moved;
    moved.provider = L"Ortelan OnLine";
    moved.ticker = L"KRW";
    moved.fitted = false;
    moved.barWidth = 12.0;
    moved.scrolledTo = NDateTime(2026, 11, 20);
    moved.scrolledOffset = 0.75;
    ChartState read = ThroughTheFile(moved);
    EXPECT_FALSE(read.fitted);
    EXPECT_DOUBLE_EQ(read.barWidth, 12.0);
    EXPECT_EQ(read.scrolledTo, NDateTime(2026, 11, 20));
    EXPECT_DOUBLE_EQ(read.scrolledOffset, 0.75);

    // A fitted view has no place; a file from before fitted views keeps
    // its bar width, one without a width opens fitted.
    ChartState fitted = moved;
    fitted.fitted = true;
    read = ThroughTheFile(fitted);
    EXPECT_TRUE(read.fitted);
    EXPECT_FALSE(read.scrolledTo.IsValid());
    // The same object is loaded twice, first with a width and then without. The second load must
    // turn fitted back to true, so the flag follows from the file's content and not from what the
    // object held before.
    for (const bool withWidth : {true, false}) {
        Settings old;
        old[L"Provider"] = std::wstring(L"Ortelan OnLine");
        old[L"Ticker"] = std::wstring(L"KRW");
        old[L"Interval"] = 5;
        old[L"ChartType"] = static_cast<int>(ectCandle);
        if (withWidth)
            old[L"BarWidth"] = 4.0;
        std::wstring error;
        ASSERT_TRUE(read.Load(old, error)) << error;
        EXPECT_EQ(read.fitted, !withWidth);
    }
}

// "Uzupełniaj", "Początek skali procentowej" and a future's open interest
// outlive a restart; files without them keep the defaults.
TEST(ChartStateTest, SessionBreaksPercentBeginningAndOpenInterestSurviveTheWindowFile)
{
    ChartState state;
    state.provider = L"Ortelan OnLine";
    state.ticker = L"FS20H27";
    // All three flags are set against their defaults; a key lost on the way would bring the
    // default back and fail the checks.
    state.connectBreaks = false;
    state.percentReference = true;
    state.showOpenInterest = true;
    const ChartState read = ThroughTheFile(state);
    EXPECT_FALSE(read.connectBreaks);
    EXPECT_TRUE(read.percentReference);
    EXPECT_TRUE(read.showOpenInterest);

    Settings old;
    old[L"Provider"] = std::wstring(L"Ortelan OnLine");
    old[L"Ticker"] = std::wstring(L"KRW");
    old[L"Interval"] = 5;
    old[L"ChartType"] = static_cast<int>(ectCandle);
    ChartState plain;
    std::wstring error;
    ASSERT_TRUE(plain.Load(old, error)) << error;
    EXPECT_TRUE(plain.connectBreaks);
    EXPECT_FALSE(plain.percentReference);
    EXPECT_FALSE(plain.showOpenInterest);
}

// The series' base levels outlive a restart; a value that is no number
// reads as 0, and a file where all are 0 holds none.
TEST(ChartStateTest, SeriesBaseLevelsSurviveTheWindowFile)
{
    ChartState state;
    state.provider = L"Ortelan OnLine";
    state.ticker = L"KRW";
    state.indicators = {{51, {14}}, {0, {20}}};
    state.seriesBaseValues = {50.5, -2.0};
    EXPECT_EQ(ThroughTheFile(state).seriesBaseValues, state.seriesBaseValues);

    Settings node;
    state.Save(node);
    // Id0 holds the first value, 50.5. Only that one becomes 0; the second stays -2 and keeps its
    // position, so the values still match their series by index.
    node[L"SeriesBaseValues"][L"Id0"] = std::numeric_limits<double>::quiet_NaN();
    ChartState read;
    std::wstring error;
    ASSERT_TRUE(read.Load(node, error)) << error;
    EXPECT_EQ(read.seriesBaseValues, (std::vector<double>{0.0, -2.0}));

    state.seriesBaseValues = {0.0, 0.0};
    Settings zeros;
    state.Save(zeros);
    EXPECT_FALSE(zeros.Exists(L"SeriesBaseValues"));
}
