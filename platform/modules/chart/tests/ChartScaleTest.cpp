/*
 * Checks how an axis picks its step, its decimals and its label texts. The number cases compare
 * fixed inputs with exact results, and the time cases build bars by hand, ask for at most a given
 * number of labels and look at how many come back and what they say. The expected texts are
 * Polish.
 */
#include "platform/modules/chart/ChartScale.h"

#include <gtest/gtest.h>

TEST(ChartScaleTest, NiceStepsAndTheirDecimals)
{
    struct Case {
        double span;
        int ticks;
        double step;
        int decimals;
    };
    // The raw step, span over ticks, goes up to the next 1, 2 or 5 times a power of ten: 13 / 10 =
    // 1.3 gives 2, and 12345 / 5 = 2469 gives 5000. A zero span gives step 0 and no decimals.
    const Case cases[] = {
        {100.0, 10, 10.0, 0}, {95.0, 10, 10.0, 0}, {13.0, 10, 2.0, 0},   {3.3, 10, 0.5, 1},
        {0.07, 7, 0.01, 2},   {1.0, 10, 0.1, 1},   {12345.0, 5, 5000.0, 0}, {0.0, 10, 0.0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ChartScale::NiceStep(c.span, c.ticks), c.step) << c.span;
        EXPECT_EQ(ChartScale::Decimals(c.step), c.decimals) << c.step;
    }
    EXPECT_EQ(ChartScale::FormatValue(142.5, 2), L"142,50") << "the Polish decimal comma";
    EXPECT_EQ(ChartScale::FormatValue(-1e-12, 0), L"0") << "no negative zero under a pane's grid";
    // Rounding to two places leaves zero, so the sign goes too; -0.5 at one place keeps it.
    EXPECT_EQ(ChartScale::FormatValue(-0.004, 2), L"0,00");
    EXPECT_EQ(ChartScale::FormatValue(-0.5, 1), L"-0,5");
    EXPECT_EQ(ChartScale::FormatVolume(2'500'000), L"2,5 mln");
    EXPECT_EQ(ChartScale::FormatVolume(45'000), L"45 tys.");
}

TEST(ChartScaleTest, TimeLabelsTakeTheFinestCalendarUnitThatFits)
{
    // Two years of weekdays.
    std::vector<PriceBar> days;
    for (int d = 0; d < 730; ++d) {
        // The LL suffix matters: day 729 is about 63 billion milliseconds, too many for a 32-bit
        // int.
        const NDateTime day = NDateTime(2024, 1, 1).AddMilliseconds(d * 86'400'000LL);
        days.push_back({day, 1, 1, 1, 1, 0});
    }
    const BarPeriod daily(EInterval(5), 1);
    auto labels = ChartScale::TimeLabels(days, 0, days.size(), daily, 30);
    ASSERT_EQ(labels.size(), 23u);   // every month after the first
    EXPECT_EQ(labels[0].text, L"lut");
    // Label 0 is February 2024, so label 11 is January 2025, which shows its year in place of the
    // month.
    EXPECT_EQ(labels[11].text, L"2025");
    EXPECT_EQ(days[labels[11].bar].time, NDateTime(2025, 1, 1));

    labels = ChartScale::TimeLabels(days, 0, days.size(), daily, 5);
    ASSERT_EQ(labels.size(), 3u);   // quarters do not fit; half years do
    EXPECT_EQ(labels[0].text, L"lip");

    // Minutes of one session: hours, with the date at a new day.
    std::vector<PriceBar> minutes;
    for (int m = 0; m < 600; ++m)
        minutes.push_back({NDateTime(2024, 3, 4, 9, 0).AddMilliseconds(m * 60'000LL), 1, 1, 1, 1, 0});
    labels = ChartScale::TimeLabels(minutes, 0, minutes.size(), BarPeriod(EInterval(3), 1), 12);
    ASSERT_EQ(labels.size(), 9u);
    EXPECT_EQ(labels[0].text, L"10:00");
    // An empty bar range, first equal to last, gives no labels.
    EXPECT_TRUE(ChartScale::TimeLabels(minutes, 5, 5, BarPeriod(EInterval(3), 1), 12).empty());

    // Two sessions: the first label of the second day is its date, the
    // next ones hours again; the finer units tried first leave nothing.
    std::vector<PriceBar> sessions;
    for (const int day : {4, 5})
        for (int m = 0; m < 600; m += 5)
            sessions.push_back({NDateTime(2024, 3, day, 9, 0).AddMilliseconds(m * 60'000LL), 1, 1, 1, 1, 0});
    labels = ChartScale::TimeLabels(sessions, 0, sessions.size(), BarPeriod(EInterval(3), 5), 20);
    ASSERT_EQ(labels.size(), 19u);
    EXPECT_EQ(labels[8].text, L"18:00");
    EXPECT_EQ(labels[9].text, L"05.03");
    EXPECT_EQ(labels[10].text, L"10:00");
}
