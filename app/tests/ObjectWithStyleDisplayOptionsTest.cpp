/*
 * Checks what becomes of a parameter change made through the display object when it is cancelled,
 * applied and then restored, with a real statistics module bound to it.
 */
#include "app/ObjectWithStyleDisplayOptions.h"

#include "sessionstatistics/SessionStatisticsModule.h"
#include "sessionstatistics/StyleSessionStatistics.h"
#include "platform/core/StyleTextField.h"

#include <gtest/gtest.h>

namespace {

TEST(ObjectWithStyleDisplayOptionsTest, ParametersPreviewApplyCancelAndRestoreOnTheBoundModule)
{
    ObjectWithStyleDisplayOptions display;
    display.ChangeParam(0, StyleSessionStatistics::EHighLightType, 2);   // unbound: nothing
    EXPECT_EQ(display.GetDefaultStyle(0), nullptr);

    SessionStatisticsModule module(SessionStatisticsModule::Services{});
    display.Bind(&module);
    const int rising = 1;
    display.ChangeParam(rising, StyleTextField::TextColor, 0x123456);
    EXPECT_EQ(display.GetParam(rising, StyleTextField::TextColor), 0x123456);
    // Only inequality is checked after the cancel, so the test does not depend on which colour the
    // style had before.
    display.CancelParams();
    EXPECT_NE(display.GetParam(rising, StyleTextField::TextColor), 0x123456);

    display.ChangeParam(0, StyleSessionStatistics::EHighLightType, 6);
    display.ApplyParams();
    EXPECT_EQ(display.GetParam(0, StyleSessionStatistics::EHighLightType), 6);
    // Read after the apply, so the comparison below covers RestoreAll and Redraw together, not the
    // changes made before them.
    const unsigned generation = module.GetStyleGeneration();
    display.RestoreAll();
    EXPECT_EQ(display.GetParam(0, StyleSessionStatistics::EHighLightType), 1);
    display.Redraw(0);
    EXPECT_GT(module.GetStyleGeneration(), generation);
    EXPECT_EQ(display.GetDefaultStyle(0), module.DefaultStyle());
}

} // namespace
