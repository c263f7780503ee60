#include "platform/modules/chart/ChartModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Mon 5 Jan 2026 .. : minutes at the given day and time.
NDateTime At(int day, int hour, int minute) { return NDateTime(2026, 1, 5 + day, hour, minute); }

std::vector<double> Positions(const ChartModel& model)
{
    std::vector<double> positions;
    for (std::size_t i = 0; i < model.Bars().size(); ++i)
        positions.push_back(model.PositionOf(i));
    return positions;
}

ChartModel Minutes(const std::vector<NDateTime>& times)
{
    std::vector<PriceBar> bars;
    for (const NDateTime& time : times)
        bars.push_back({time, 10, 11, 9, 10, 100});
    ChartModel model;
    model.SetPeriod(BarPeriod(EInterval(3), 1));
    model.SetBars(std::move(bars));
    return model;
}

constexpr double kNine = 9.0 / 24.0;
constexpr double kFive = 17.0 / 24.0;

}   // namespace

TEST(ChartTimeScaleTest, EachScaleTypePlacesTheBars)
{
    // Monday 9:00, 9:01, 16:59, Tuesday 9:00, Friday 9:00, next Monday 9:00,
    // and a Monday 18:30 trade after the day's end.
    const std::vector<NDateTime> times = {At(0, 9, 0), At(0, 9, 1),  At(0, 16, 59), At(1, 9, 0),
                                          At(4, 9, 0), At(7, 9, 0), At(7, 18, 30)};
    struct Case {
        ETimeAxisType type;
        std::vector<double> positions;
        bool connectSessions = true;
    };
    const Case cases[] = {
        {etatTransaction, {0, 1, 2, 3, 4, 5, 6}},
        // Sessions not connected: half an hour of empty slots before each new day.
        {etatTransaction, {0, 1, 2, 33, 64, 95, 96}, false},
        {etatVolume, {0, 1, 2, 3, 4, 5, 6}},
        {etatLinear, {0, 1, 479, 1440, 4 * 1440, 7 * 1440, 7 * 1440 + 570}},
        {etatLinear, {0, 1, 479, 1440, 4 * 1440, 7 * 1440, 7 * 1440 + 570}, false},
        // 480 minutes a weekday; the weekend takes none; after 17:00 is 17:00.
        {etatLinearFixed, {0, 1, 479, 480, 4 * 480, 5 * 480, 6 * 480}},
    };
    for (const Case& c : cases) {
        ChartModel model = Minutes(times);
        model.SetTimeScale(ChartTimeScale(c.type, model.Period(), kNine, kFive, c.connectSessions));
        EXPECT_EQ(Positions(model), c.positions) << c.type;
        EXPECT_EQ(model.EndPosition(), c.positions.back() + 1) << c.type;
    }
}

TEST(ChartTimeScaleTest, DailyBarsHaveNoDayRangeAndTradesArePlacedAsTheyCome)
{
    std::vector<PriceBar> bars;
    for (int day : {0, 1, 4, 7})   // Mon, Tue, Fri, Mon
        bars.push_back({At(day, 0, 0), 10, 11, 9, 10, 100});
    ChartModel model;
    model.SetPeriod(BarPeriod(EInterval(5), 1));
    model.SetBars(bars);
    model.SetTimeScale(ChartTimeScale(etatLinearFixed, model.Period(), kNine, kFive));
    EXPECT_EQ(Positions(model), (std::vector<double>{0, 1, 4, 7}));

    ChartModel minutes = Minutes({At(0, 9, 0)});
    minutes.SetTimeScale(ChartTimeScale(etatLinear, minutes.Period(), kNine, kFive));
    ASSERT_TRUE(minutes.AddTrade(At(0, 9, 30), 10.5, 5));
    EXPECT_EQ(Positions(minutes), (std::vector<double>{0, 30}));
}

TEST(ChartTimeScaleTest, TheViewFindsBarsByTheirPlaceOnALinearScale)
{
    ChartModel model = Minutes({At(0, 9, 0), At(0, 9, 1), At(1, 9, 0), At(1, 9, 1)});
    model.SetTimeScale(ChartTimeScale(etatLinear, model.Period(), kNine, kFive));
    model.SetBarWidth(1.0);
    const int width = 200;   // slots 1244 .. 1444 in view while following the last bar
    const ChartModel::Range range = model.VisibleRange(width);
    EXPECT_EQ(range.first, 2u);
    EXPECT_EQ(range.last, 4u);
    EXPECT_EQ(model.BarIndexAtX(model.XOfBar(3, width), width), 3u);
    // In the night's gap the bar drawn to the left is the one found.
    EXPECT_EQ(model.BarAtPosition(700.0), 1u);
    EXPECT_EQ(model.BarAtPosition(-5.0), 0u);
}

// A kept place comes back on the bars now loaded at the last bar not later
// than its time, and at the first bar for a time before all of them; the
// edge stays the place's offset right of that bar.
TEST(ChartTimeScaleTest, AKeptPlaceComesBackAtTheLastBarNotLaterThanItsTime)
{
    std::vector<NDateTime> times;
    for (int minute = 0; minute < 40; ++minute)
        times.push_back(At(0, 9, minute));
    ChartModel model = Minutes(times);
    // Two bars and a half right of the bar found: the edge's own bar is
    // two minutes later, half a slot in.
    const std::pair<NDateTime, NDateTime> cases[] = {
        {At(0, 9, 10), At(0, 9, 12)},
        {At(0, 9, 10).AddMilliseconds(30'000), At(0, 9, 12)},
        {At(0, 8, 0), At(0, 9, 2)},
        {At(0, 9, 30), At(0, 9, 32)},
    };
    for (const auto& [time, atEdge] : cases) {
        model.ScrollToPlace({time, 2.5});
        const auto place = model.GetScrollPlace();
        ASSERT_TRUE(place.has_value());
        EXPECT_EQ(place->time, atEdge);
        EXPECT_DOUBLE_EQ(place->offset, 0.5);
    }
}
