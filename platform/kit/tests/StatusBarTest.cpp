/*
 * Checks how a status bar shares its width among panes, looks them up by id or point, and steers a
 * control hosted in one. The fixture builds a frame and a 400 by 22 bar inside it, and each test
 * adds its own panes.
 */
#include "platform/kit/ProgressCtrl.h"
#include "platform/kit/StatusBar.h"
#include "platform/ui/UILoop.h"

#include <gtest/gtest.h>

namespace {

// The loop is declared first, so it outlives both windows, and the frame outlives its child bar.
struct StatusBarFixture : testing::Test {
    UILoop loop{UILoop::TimeSource::Manual};
    Wnd frame;
    StatusBar bar;

    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(L"", WS_VISIBLE, {0, 0, 400, 300}));
        ASSERT_TRUE(bar.Create(L"", WS_CHILD | WS_VISIBLE, {0, 278, 400, 300}, &frame));
    }
};

TEST_F(StatusBarFixture, PaneIdsAreUniqueAndNotZero)
{
    EXPECT_TRUE(bar.AddIndicator(1));
    EXPECT_FALSE(bar.AddIndicator(1));
    EXPECT_FALSE(bar.AddIndicator(0u));
    // Position 0 puts pane 2 in front and moves pane 1 to index 1.
    EXPECT_TRUE(bar.AddIndicator(2, 0));
    EXPECT_EQ(bar.CommandToIndex(2), 0);
    EXPECT_EQ(bar.CommandToIndex(1), 1);
}

TEST_F(StatusBarFixture, HiddenPanesTakeNoRoomAndStretchingPanesShareTheRest)
{
    StatusBarPane* text = bar.AddIndicator(1);
    StatusBarPane* progress = bar.AddIndicator(2);
    StatusBarPane* icon = bar.AddIndicator(3);
    progress->SetWidth(150);
    icon->SetWidth(20);

    // The text pane has no set width and takes what is left: 400 - 150 - 20 = 230. Hiding the
    // progress pane returns its 150, giving 380.
    EXPECT_EQ(bar.GetPaneRect(text), (CRect{0, 0, 230, 22}));
    EXPECT_EQ(bar.GetPaneRect(icon), (CRect{380, 0, 400, 22}));
    progress->SetCustomizationVisible(false);
    EXPECT_TRUE(bar.GetPaneRect(progress).IsRectEmpty());
    EXPECT_EQ(bar.GetPaneRect(text), (CRect{0, 0, 380, 22}));
    EXPECT_EQ(bar.HitTest({390, 5}), icon);
}

TEST_F(StatusBarFixture, HostedWindowFollowsItsPane)
{
    ProgressCtrl progressBar;
    ASSERT_TRUE(progressBar.Create(L"", WS_CHILD | WS_VISIBLE, {}, &bar));
    StatusBarPane* pane = bar.AddIndicator(1);
    pane->SetWidth(150);
    pane->SetControl(&progressBar);
    EXPECT_EQ(progressBar.GetWindowRect().Width(), 150);
    pane->SetCustomizationVisible(false);
    EXPECT_FALSE(progressBar.IsWindowVisible());

    // With no range set, 250 is cut to 100, even while the control is hidden.
    progressBar.SetPos(250);
    EXPECT_EQ(progressBar.GetPos(), 100);
}

} // namespace
