/*
 * Checks that the number field mends bad text to the nearest limit, with empty text taking the
 * lower one.
 */
#include "platform/controls/NumberEditCtrl.h"

#include <gtest/gtest.h>

TEST(NumberEditCtrlTest, ValuesOutsideTheLimitsAreMendedByTheCheck)
{
    struct Case {
        const wchar_t* text;
        bool valid;
        unsigned mended;
    };
    // 4294967296 is 2 to the 32nd: cut to 32 bits it would be 0 and mend to 1, so 24 shows that
    // large numbers do not wrap.
    const Case cases[] = {
        {L"5", true, 5},         {L"1", true, 1},     {L"24", true, 24},       {L"0", false, 1},
        {L"25", false, 24},      {L"", false, 1},     {L"99999999999", false, 24}, {L"4294967296", false, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "text " << std::string(c.text, c.text + wcslen(c.text)));
        NumberEditCtrl edit;
        edit.SetLimits(1, 24);
        edit.SetWindowText(c.text);
        EXPECT_EQ(edit.IsValueValid(), c.valid);
        EXPECT_EQ(edit.CheckCorrectness(), c.valid);
        EXPECT_EQ(edit.GetValue(), c.mended);
        EXPECT_TRUE(edit.IsValueValid());
    }
}
