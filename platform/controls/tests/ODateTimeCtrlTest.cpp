#include "platform/controls/ODateTimeCtrl.h"

#include "platform/ui/DialogStyles.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"

#include <gtest/gtest.h>

#include <string>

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

// Digits typed fill the day, the month and the year in turn; a separator
// ends a field early, Backspace drops a digit, leaving the picker takes
// what was typed. A day past the month's end is its last day; the range
// holds as for the arrows, the next field building on the date as typed;
// the time of day stays.
TEST(ODateTimeCtrlTest, TypedDigitsFillTheDayTheMonthAndTheYear)
{
    Wnd parent;
    ASSERT_TRUE(parent.Create(L"Wykres", WS_POPUP | WS_VISIBLE, {0, 0, 300, 100}));
    struct Case {
        const wchar_t* typed;
        NDateTime shown;
    };
    const Case cases[] = {
        {L"05", NDateTime(2026, 12, 5, 14, 30)},
        {L"0511", NDateTime(2026, 11, 5, 14, 30)},
        {L"05112025", NDateTime(2025, 11, 5, 14, 30)},
        {L"3-2", NDateTime(2026, 2, 3, 14, 30)},
        {L"3.2.2024", NDateTime(2024, 2, 3, 14, 30)},
        {L"05-11-2025", NDateTime(2025, 11, 5, 14, 30)},
        {L"31-02", NDateTime(2026, 2, 28, 14, 30)},
        {L"31", NDateTime(2026, 12, 16, 23, 59)},
        {L"1\b2", NDateTime(2026, 12, 2, 14, 30)},
        {L"--1999", NDateTime(2020, 1, 1)},
    };
    for (const Case& typed : cases) {
        ODateTimeCtrl picker;
        ASSERT_TRUE(picker.Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, {4, 4, 120, 24}, &parent, 1305));
        picker.SetTime(NDateTime(2026, 12, 16, 14, 30));
        picker.SetRange(NDateTime(2020, 1, 1), NDateTime(2026, 12, 16, 23, 59));
        picker.SetFocus();
        for (const wchar_t character : std::wstring(typed.typed))
            picker.SendMessage(WM_CHAR, character);
        parent.SetFocus();
        EXPECT_EQ(picker.GetTime(), typed.shown) << typed.typed;
    }

    ODateTimeCtrl picker;
    ASSERT_TRUE(picker.Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, {4, 4, 120, 24}, &parent, 1303));
    picker.SetTime(NDateTime(2026, 12, 16));
    picker.SetFocus();
    EXPECT_EQ(picker.GetTypedField(), ODateTimeCtrl::Field::Day);
    picker.SendMessage(WM_CHAR, L'0');
    picker.SendMessage(WM_CHAR, L'1');
    EXPECT_EQ(picker.GetTypedField(), ODateTimeCtrl::Field::Month);
    EXPECT_EQ(picker.GetDisplayText(), L"01-12-2026") << "a whole field sets the date at once";
}
