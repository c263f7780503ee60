/*
 * Checks the conversion between day counts and calendar parts, the rounding to seconds and the
 * status of impossible dates.
 */
#include "platform/util/COleDateTime.h"

#include <gtest/gtest.h>

TEST(COleDateTime, KnownValuesBothWays)
{
    struct Case {
        double days;
        int y, mo, d, h, mi, s;
    };
    // Day 0 is 30 December 1899. The fraction counts forward from midnight even in a negative
    // value: -1.25 is one day back, to the 29th, and then a quarter of a day on, 06:00.
    const Case cases[] = {
        {0.0, 1899, 12, 30, 0, 0, 0},
        {2.0, 1900, 1, 1, 0, 0, 0},
        {-1.25, 1899, 12, 29, 6, 0, 0},
        {45000.5, 2023, 3, 15, 12, 0, 0},
        {45351.75, 2024, 2, 29, 18, 0, 0},
    };
    for (const auto& c : cases) {
        const COleDateTime fromDays(c.days);
        EXPECT_EQ(fromDays.GetYear(), c.y) << c.days;
        EXPECT_EQ(fromDays.GetMonth(), c.mo) << c.days;
        EXPECT_EQ(fromDays.GetDay(), c.d) << c.days;
        EXPECT_EQ(fromDays.GetHour(), c.h) << c.days;
        EXPECT_EQ(fromDays.GetMinute(), c.mi) << c.days;
        EXPECT_EQ(fromDays.GetSecond(), c.s) << c.days;
        EXPECT_DOUBLE_EQ(COleDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s).GetDays(), c.days);
    }
}

TEST(COleDateTime, RoundsToTheNearestSecondAcrossMidnight)
{
    // A tenth of a second before midnight rounds up, and the carry must reach the date: 31
    // December at hour 0, not the 30th at hour 24.
    const COleDateTime almost(1.0 - 0.1 / 86400.0);
    EXPECT_EQ(almost.GetDay(), 31);
    EXPECT_EQ(almost.GetHour(), 0);
    const COleDateTime t(2024, 1, 2, 9, 30, 59);
    EXPECT_EQ(t.GetMinute(), 30);
    EXPECT_EQ(t.GetSecond(), 59);
}

TEST(COleDateTime, OutOfRangePartsGiveInvalidStatus)
{
    EXPECT_EQ(COleDateTime(2023, 2, 29, 0, 0, 0).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(COleDateTime(2024, 13, 1, 0, 0, 0).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(COleDateTime(2024, 1, 1, 24, 0, 0).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(COleDateTime(2024, 1, 1, 23, 59, 59).GetStatus(), COleDateTime::valid);
    // Minute 60 is not carried into the next hour; the value is invalid and its year reads as -1.
    COleDateTime invalid(2024, 1, 1, 0, 60, 0);
    EXPECT_EQ(invalid.GetYear(), -1);
}
