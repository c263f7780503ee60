/*
 * Checks how a bar period cuts time into bars and how prices are gathered into them. Two tables
 * give a time with the expected start of its own bar or of the next one, for every interval code
 * from 1 to 8 or from 2 to 8. The last test then merges minute bars into five-minute ones and goes
 * on adding single trades to the result, so its later checks depend on the earlier trades.
 */
#include "platform/core/BarPeriod.h"

#include <gtest/gtest.h>

namespace {

// One row of a table: the period, a time, and the expected answer. In the second table `start` is
// the start of the bar after the one holding `time`.
struct StartCase {
    int interval;
    unsigned multiplicity;
    NDateTime time;
    NDateTime start;
};

}   // namespace

TEST(BarPeriodTest, StartOfEachIntervalAndMultiplicity)
{
    const NDateTime t(2026, 12, 16, 14, 37, 42, 500);   // a Wednesday
    // Multiples are counted from fixed points and not from the given time. Five-year bars run from
    // 1970: 2026 is 56 years on, 55 is the last full multiple, so the bar starts in 2025. Before
    // 1970 the count must round down: 23:58 is minute -2, whose five-minute bar starts at -5,
    // which is 23:55. Rounding towards zero would give midnight, later than the time itself.
    const StartCase cases[] = {
        {1, 1, t, NDateTime(2026, 12, 16, 14, 37)},          // trades kept as minutes
        {2, 10, t, NDateTime(2026, 12, 16, 14, 37, 40)},
        {3, 1, t, NDateTime(2026, 12, 16, 14, 37)},
        {3, 15, t, NDateTime(2026, 12, 16, 14, 30)},
        {4, 1, t, NDateTime(2026, 12, 16, 14, 0)},
        {5, 1, t, NDateTime(2026, 12, 16)},
        {6, 1, t, NDateTime(2026, 12, 14)},                  // Monday
        {6, 1, NDateTime(2026, 12, 14), NDateTime(2026, 12, 14)},
        {7, 1, t, NDateTime(2026, 12, 1)},
        {7, 3, t, NDateTime(2026, 10, 1)},
        {7, 3, NDateTime(2027, 2, 3), NDateTime(2027, 1, 1)},
        {8, 1, t, NDateTime(2026, 1, 1)},
        {8, 5, t, NDateTime(2025, 1, 1)},
        {3, 5, NDateTime(1969, 12, 31, 23, 58), NDateTime(1969, 12, 31, 23, 55)},   // before 1970
    };
    for (const StartCase& c : cases)
        EXPECT_EQ(BarPeriod(EInterval(c.interval), c.multiplicity).StartOf(c.time), c.start)
            << c.interval << " x" << c.multiplicity;
    // An unset time stays invalid and is not turned into some bar's start.
    EXPECT_FALSE(BarPeriod(EInterval(5), 1).StartOf({}).IsValid());
}

TEST(BarPeriodTest, StartOfNextIsTheNextBarsStartWhateverTheMonthsAndYearsLength)
{
    // A time that is itself a bar's start must move on to the next one, as 1 February 2027 gives 1
    // March. Four-hour bars start at 12:00 and 16:00, so 14:00 gives 16:00 and not 18:00.
    const StartCase cases[] = {
        {2, 10, NDateTime(2026, 12, 16, 14, 37, 42, 500), NDateTime(2026, 12, 16, 14, 37, 50)},
        {3, 15, NDateTime(2026, 12, 31, 23, 50), NDateTime(2027, 1, 1)},
        {4, 4, NDateTime(2026, 12, 16, 14, 0), NDateTime(2026, 12, 16, 16, 0)},
        {5, 1, NDateTime(2028, 2, 28, 12, 0), NDateTime(2028, 2, 29)},
        {6, 1, NDateTime(2026, 12, 20), NDateTime(2026, 12, 21)},            // Sunday, then Monday
        {7, 1, NDateTime(2027, 1, 31), NDateTime(2027, 2, 1)},
        {7, 1, NDateTime(2027, 2, 1), NDateTime(2027, 3, 1)},                 // a short month
        {7, 3, NDateTime(2026, 12, 31), NDateTime(2027, 1, 1)},
        {7, 6, NDateTime(2027, 1, 1), NDateTime(2027, 7, 1)},
        {8, 1, NDateTime(2027, 12, 31, 23, 59), NDateTime(2028, 1, 1)},
        {8, 50, NDateTime(1990, 1, 1), NDateTime(2020, 1, 1)},   // fifty years counted from 1970
    };
    for (const StartCase& c : cases)
        EXPECT_EQ(BarPeriod(EInterval(c.interval), c.multiplicity).StartOfNext(c.time), c.start)
            << c.interval << " x" << c.multiplicity;
    EXPECT_FALSE(BarPeriod(EInterval(7), 1).StartOfNext({}).IsValid());
}

TEST(BarPeriodTest, FinerBarsMergeAndOlderOnesAreRefused)
{
    const BarPeriod fiveMinutes(EInterval(3), 5);
    const std::vector<PriceBar> minutes = {
        {NDateTime(2026, 12, 16, 9, 0), 10, 12, 9, 11, 100},
        {NDateTime(2026, 12, 16, 9, 4), 11, 13, 10, 12, 50},
        {NDateTime(2026, 12, 16, 9, 5), 12, 12, 8, 9, 70},
    };
    const auto bars = fiveMinutes.Aggregate(minutes);
    // The bars of 9:00 and 9:04 share the one starting at 9:00, and 9:05 opens the second. The
    // first keeps the open of 10, takes the highest high 13 and the lowest low 9, closes at the
    // later bar's 12 and adds the volumes 100 and 50.
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].time, NDateTime(2026, 12, 16, 9, 0));
    EXPECT_DOUBLE_EQ(bars[0].open, 10);
    EXPECT_DOUBLE_EQ(bars[0].high, 13);
    EXPECT_DOUBLE_EQ(bars[0].low, 9);
    EXPECT_DOUBLE_EQ(bars[0].close, 12);
    EXPECT_DOUBLE_EQ(bars[0].volume, 150);
    EXPECT_EQ(bars[1].time, NDateTime(2026, 12, 16, 9, 5));

    std::vector<PriceBar> live = bars;
    // 9:07:30 lies in the last bar, 9:05, so that bar changes in place: the high goes from 12 to
    // 14 and the volume from 70 to 75.
    EXPECT_TRUE(fiveMinutes.AddTrade(live, NDateTime(2026, 12, 16, 9, 7, 30), 14, 5));
    EXPECT_DOUBLE_EQ(live.back().high, 14);
    EXPECT_DOUBLE_EQ(live.back().close, 14);
    EXPECT_DOUBLE_EQ(live.back().volume, 75);
    // 8:59 belongs to a bar before the last one and is refused. The size of 3 checked below shows
    // that it added no bar.
    EXPECT_FALSE(fiveMinutes.AddTrade(live, NDateTime(2026, 12, 16, 8, 59), 1, 1));
    EXPECT_TRUE(fiveMinutes.AddTrade(live, NDateTime(2026, 12, 16, 9, 10), 15, 1));
    EXPECT_EQ(live.size(), 3u);
    EXPECT_DOUBLE_EQ(live.back().open, 15);

    // A future's open interest is the newest known; a trade without one keeps it.
    EXPECT_TRUE(fiveMinutes.AddTrade(live, NDateTime(2026, 12, 16, 9, 11), 15, 2, 4000));
    // 3998 replaces 4000 although it is lower: the latest figure counts, not the highest.
    EXPECT_TRUE(fiveMinutes.AddTrade(live, NDateTime(2026, 12, 16, 9, 12), 15, 3, 3998));
    EXPECT_TRUE(fiveMinutes.AddTrade(live, NDateTime(2026, 12, 16, 9, 13), 15, 1));
    EXPECT_DOUBLE_EQ(live.back().openInterest, 3998);
    EXPECT_TRUE(fiveMinutes.AddTrade(live, NDateTime(2026, 12, 16, 9, 15), 15, 1, 4001));
    EXPECT_DOUBLE_EQ(live.back().openInterest, 4001) << "a new bar opens with its trade's";
}
