#include "app/BLChooseAssetChartParams.h"
#include "app/ChooseChartParamsPropertyPage.h"
#include "app/tests/OffscreenTestSupport.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"

#include <gtest/gtest.h>

#include <chrono>

TEST(ChooseChartParamsPageOffscreenTest, PageOnScreenBeforeAndAfterChoosingAnInterval)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    BLChooseAssetChartParams::SetLastChosenState({});
    BLChooseAssetChartParams model;
    Wnd frame;
    ASSERT_TRUE(frame.Create(L"Wybór parametrów wykresu", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 640, 480}));
    ChooseChartParamsPropertyPage page(&model);
    ASSERT_TRUE(page.Create(ChooseChartParamsPropertyPage::kTemplateId, &frame));
    page.ShowWindow(SW_SHOWNORMAL);
    ASSERT_TRUE(QtUIHost::WaitUntilPainted(frame, std::chrono::seconds(20)));

    EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "chart-params-page-ticks.png"));

    // Down on the interval combo (the first stop): seconds, candles allowed.
    page.GetDlgItem(ChooseChartParamsRules::IdIntervalCombo)->PostMessage(WM_KEYDOWN, VK_DOWN);
    page.GetDlgItem(ChooseChartParamsRules::IdIntervalCombo)->PostMessage(WM_KEYUP, VK_DOWN);
    ASSERT_TRUE(OffscreenUI::DrainPosted(ui));
    EXPECT_EQ(page.GetRules().GetState().SelectedInterval(), EInterval(2));
    EXPECT_TRUE(page.GetDlgItem(ChooseChartParamsRules::IdChartCandle)->IsWindowEnabled());
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "chart-params-page-seconds.png"));
    BLChooseAssetChartParams::SetLastChosenState({});
}
