#include "commands/CmdTargetChart.h"

#include "platform/ui/CmdUI.h"

#include <gtest/gtest.h>

// While a chart is active its target is asked first: the indicator gallery
// popups of "Wskaźniki" are enabled, the other ids go on to the next target.
TEST(CmdTargetChartTest, EnablesTheIndicatorGalleryPopups)
{
    CmdTargetChart target(nullptr);
    for (const unsigned id : {CmdTargetChart::kStandardPointers, CmdTargetChart::kAveragePointers,
                              CmdTargetChart::kOscillatorPointers, CmdTargetChart::kUserPointers}) {
        CmdUI ui(id);
        EXPECT_TRUE(ui.DoUpdate(target, true)) << id;
        EXPECT_EQ(ui.GetEnabled(), std::optional<bool>(true)) << id;
    }
    CmdUI other(33345);
    EXPECT_FALSE(target.OnCmdMsg(33345, CN_UPDATE_COMMAND_UI, &other, nullptr));
}
