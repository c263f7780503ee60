#include "platform/controls/ODateTimeCtrl.h"

#include <gtest/gtest.h>

TEST(ODateTimeCtrlTest, StepsStayInTheRangeAndShowDayMonthYear)
{
    ODateTimeCtrl picker;
    EXPECT_TRUE(picker.SetFormat(L"dd-MM-yyyy"));
    EXPECT_FALSE(picker.SetFormat(L"yyyy"));
    EXPECT_EQ(picker.GetDisplayText(), L"");
    picker.StepDays(1); // no date: nothing to move
    EXPECT_FALSE(picker.GetTime().IsValid());

    picker.SetTime(NDateTime(2026, 12, 31, 14, 30));
    EXPECT_EQ(picker.GetDisplayText(), L"31-12-2026");
    picker.StepDays(1);
    EXPECT_EQ(picker.GetTime(), NDateTime(2027, 1, 1, 14, 30)); // the time of day stays

    picker.SetRange(NDateTime(2027, 1, 3), NDateTime(2026, 12, 30));
    EXPECT_EQ(picker.GetMin(), NDateTime(2026, 12, 30));
    picker.StepDays(10);
    EXPECT_EQ(picker.GetTime(), NDateTime(2027, 1, 3));
    picker.StepDays(-10);
    EXPECT_EQ(picker.GetTime(), NDateTime(2026, 12, 30));
    picker.ClearRange();
    picker.StepDays(-365);
    EXPECT_EQ(picker.GetDisplayText(), L"30-12-2025");
}
