/*
 * Checks the date and time value: conversion to and from OLE day numbers, validity, ordering and
 * text output. OLE days count from 30 December 1899 with the time of day as the fraction, and most
 * cases go through both directions to show that nothing is lost. Invalid input gives an empty
 * value, which sorts before real dates and formats as empty text.
 */
#include "platform/core/NDateTime.h"

#include <gtest/gtest.h>

namespace {

struct OleCase {
    double days;
    NDateTime expected;
};

TEST(NDateTimeTest, ConvertsToAndFromOleDays)
{
    const OleCase cases[] = {
        {0.0, NDateTime(1899, 12, 30)},
        {1.5, NDateTime(1899, 12, 31, 12)},
        {25569.0, NDateTime(1970, 1, 1)},
        {45000.75, NDateTime(2023, 3, 15, 18)},
        // Before day 0 the fraction still counts forwards within the day.
        {-1.25, NDateTime(1899, 12, 29, 6)},
        {-0.5, NDateTime(1899, 12, 30, 12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        const NDateTime converted{COleDateTime(c.days)};
        EXPECT_EQ(converted, c.expected);
        EXPECT_EQ(NDateTime(converted.ToOleDateTime()), c.expected);
    }
    // The day part is -1 and 6 hours are 0.25, written as -1.25; plainly adding them would give
    // -0.75, which is another moment.
    EXPECT_DOUBLE_EQ(NDateTime(1899, 12, 29, 6).ToOleDateTime().GetDays(), -1.25);
}

TEST(NDateTimeTest, KeepsMillisecondsThroughOleDays)
{
    // The last millisecond of a leap day: adding one must carry through every field to 1 March.
    const NDateTime time(2024, 2, 29, 23, 59, 59, 999);
    EXPECT_EQ(NDateTime(time.ToOleDateTime()), time);
    EXPECT_EQ(time.GetMillisecond(), 999);
    EXPECT_EQ(time.AddMilliseconds(1), NDateTime(2024, 3, 1));
}

TEST(NDateTimeTest, ImpossibleFieldsAndBadOleValuesGiveAnEmptyValue)
{
    EXPECT_FALSE(NDateTime(2023, 2, 29).IsValid());
    EXPECT_FALSE(NDateTime(2024, 13, 1).IsValid());
    EXPECT_FALSE(NDateTime(2024, 1, 1, 24).IsValid());
    EXPECT_FALSE(NDateTime(2024, 1, 1, 0, 60).IsValid());
    EXPECT_FALSE(NDateTime(2024, 1, 1, 0, 0, 0, 1000).IsValid());
    EXPECT_TRUE(NDateTime(2024, 2, 29).IsValid());

    // The day number itself is fine, so the status alone must make the result empty.
    COleDateTime invalid(45000.0);
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_FALSE(NDateTime(invalid).IsValid());
    EXPECT_FALSE(NDateTime(COleDateTime(1e300)).IsValid());
    EXPECT_EQ(NDateTime().ToOleDateTime().GetStatus(), COleDateTime::invalid);
}

TEST(NDateTimeTest, EmptyValuesSortFirstAndEqualEachOther)
{
    const NDateTime empty;
    const NDateTime early(1900, 1, 1);
    const NDateTime late(2024, 6, 1, 9, 0, 0, 1);
    EXPECT_EQ(empty, NDateTime());
    EXPECT_LT(empty, early);
    EXPECT_LT(early, late);
    EXPECT_LT(NDateTime(2024, 6, 1, 9), late);
}

TEST(NDateTimeTest, Formats)
{
    // Single digit fields show the zero padding; 45 milliseconds must print as 045, not 45.
    const NDateTime time(2024, 3, 5, 7, 8, 9, 45);
    EXPECT_EQ(time.FormatDate(), L"2024-03-05");
    EXPECT_EQ(time.FormatTime(), L"07:08:09");
    EXPECT_EQ(time.FormatDateTime(), L"2024-03-05 07:08:09");
    EXPECT_EQ(time.FormatDateTime2(), L"2024-03-05 07:08:09.045");
    EXPECT_EQ(NDateTime().FormatDateTime(), L"");
    EXPECT_TRUE(NDateTime::Now().IsValid());
}

}  // namespace
