#include "app/BLChooseAssetChartParams.h"
#include "app/ChooseChartParamsPropertyPage.h"
#include "platform/qt/QtUIHost.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

TEST(ChooseChartParamsPageOffscreenTest, PageOnScreenBeforeAndAfterChoosingAnInterval)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "tests_app";
    char* argv[] = {name, nullptr};
    QtUIHost ui(argc, argv);
    BLChooseAssetChartParams::SetLastChosenState({});
    BLChooseAssetChartParams model;
    Wnd frame;
    ASSERT_TRUE(frame.Create(L"Wybór parametrów wykresu", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 640, 480}));
    ChooseChartParamsPropertyPage page(&model);
    ASSERT_TRUE(page.Create(ChooseChartParamsPropertyPage::kTemplateId, &frame));
    page.ShowWindow(SW_SHOWNORMAL);
    ui.ProcessEvents(std::chrono::milliseconds(50));

#ifdef VALMORO_TEST_OUTPUT_DIR
    const std::filesystem::path output = VALMORO_TEST_OUTPUT_DIR;
#else
    const std::filesystem::path output = std::filesystem::temp_directory_path() / "valmoro-test-output";
#endif
    std::filesystem::create_directories(output);
    EXPECT_TRUE(QtUIHost::SaveScreenshotPng(frame, OPath::FromFsPath(output / "chart-params-page-ticks.png")));

    // Down on the interval combo (the first stop): seconds, candles allowed.
    page.GetDlgItem(ChooseChartParamsRules::IdIntervalCombo)->PostMessage(WM_KEYDOWN, VK_DOWN);
    page.GetDlgItem(ChooseChartParamsRules::IdIntervalCombo)->PostMessage(WM_KEYUP, VK_DOWN);
    ui.ProcessEvents(std::chrono::milliseconds(50));
    EXPECT_EQ(page.GetRules().GetState().SelectedInterval(), EInterval(2));
    EXPECT_TRUE(page.GetDlgItem(ChooseChartParamsRules::IdChartCandle)->IsWindowEnabled());
    EXPECT_TRUE(QtUIHost::SaveScreenshotPng(frame, OPath::FromFsPath(output / "chart-params-page-seconds.png")));
    BLChooseAssetChartParams::SetLastChosenState({});
}
