/*
 * Runs the chart parameters page with a real model behind it: once inside a one-page wizard driven
 * by keys, once as a plain child window. The model takes its starting values from the static last
 * choice, so that is set before the model is built and cleared at the end. A fixed clock keeps the
 * dates reproducible. The page edits the model, and Finish makes the request that GetParams then
 * hands out.
 */
#include "app/BLChooseAssetChartParams.h"
#include "app/ChooseChartParamsPropertyPage.h"
#include "platform/controls/MFCPropertySheet.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "platform/ui/VirtualKeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

TEST(ChooseChartParamsPageTest, KeysChooseTheIntervalAndFinishBuildsTheRequest)
{
    BLChooseAssetChartParams::SetLastChosenState({});
    UILoop loop{UILoop::TimeSource::Manual};
    // The clock is passed in as a function, here one stuck on a Wednesday afternoon, so no result
    // depends on the day of the run.
    BLChooseAssetChartParams model(BLChooseAssetChartParams::Setup{}, [] { return NDateTime(2026, 12, 16, 14, 30); });
    ChooseChartParamsPropertyPage page(&model);
    MFCPropertySheet sheet;
    sheet.AddPage(&page);
    sheet.SetWizardMode();
    ModalScript script(loop, {[&](Wnd& modal) {
                      // With no previous choice the page starts on the first interval, where
                      // candles are off; the date field is off because the range starts as a
                      // session count.
                      EXPECT_EQ(page.GetDlgItem(ChooseChartParamsRules::IdIntervalCombo)->GetWindowText(),
                                L"Transakcja");
                      EXPECT_FALSE(page.GetDlgItem(ChooseChartParamsRules::IdChartCandle)->IsWindowEnabled());
                      EXPECT_FALSE(page.GetDlgItem(ChooseChartParamsRules::IdDateFrom)->IsWindowEnabled());
                      ASSERT_NE(Wnd::GetFocus(), nullptr);
                      EXPECT_EQ(Wnd::GetFocus()->GetDlgCtrlID(), unsigned(ChooseChartParamsRules::IdIntervalCombo));
                      // Down moves the selection from EInterval(1) to EInterval(2), and the next
                      // step sees candles become available.
                      PostKey(modal, VK_DOWN); // the interval combo has the focus
                  },
                  [&](Wnd& modal) {
                      EXPECT_EQ(page.GetRules().GetState().SelectedInterval(), EInterval(2));
                      EXPECT_TRUE(page.GetDlgItem(ChooseChartParamsRules::IdChartCandle)->IsWindowEnabled());
                      PostKey(modal, VK_RETURN);
                  }});
    // The sheet reports the button that closed it, so this tells Finish from a cancelled wizard.
    EXPECT_EQ(sheet.DoModal(), static_cast<int>(MFCPropertySheet::kFinish));
    std::shared_ptr<DataRequestParams> params;
    std::shared_ptr<ShowedRange> range;
    EChartType chart;
    ETimeAxisType scale;
    model.GetParams(params, range, chart, scale);
    ASSERT_TRUE(params && range);
    EXPECT_EQ(params->GetInterval(), EInterval(2));
    // The range mode was not touched, so the initial choice by session count must come through to
    // the request.
    EXPECT_EQ(range->GetShowedRangeType(), ShowedRange::SessionCount);
    BLChooseAssetChartParams::SetLastChosenState({});
}

TEST(ChooseChartParamsPageTest, AStoredVolumeScaleChecksItsHiddenButton)
{
    // Daily bars of multiplicity 1 as candles on the volume scale; the 0 means that no range
    // button was stored.
    BLChooseAssetChartParams::SetLastChosenState({EInterval(5), 1, 0, ectCandle, etatVolume});
    UILoop loop{UILoop::TimeSource::Manual};
    BLChooseAssetChartParams model(BLChooseAssetChartParams::Setup{}, [] { return NDateTime(2026, 12, 16, 14, 30); });
    Wnd frame;
    ASSERT_TRUE(frame.Create(L"", WS_POPUP | WS_VISIBLE, {0, 0, 640, 480}));
    ChooseChartParamsPropertyPage page(&model);
    ASSERT_TRUE(page.Create(ChooseChartParamsPropertyPage::kTemplateId, &frame));
    auto* volume = dynamic_cast<ButtonCtrl*>(page.GetDlgItem(ChooseChartParamsRules::IdScaleVolume));
    ASSERT_NE(volume, nullptr);
    // The button is invisible and still checked: a stored volume scale is kept as the choice even
    // though the user cannot see it on the page.
    EXPECT_FALSE(volume->IsWindowVisible());
    EXPECT_EQ(volume->GetCheck(), BST_CHECKED);
    EXPECT_EQ(dynamic_cast<ButtonCtrl*>(page.GetDlgItem(ChooseChartParamsRules::IdChartCandle))->GetCheck(),
              BST_CHECKED);
    BLChooseAssetChartParams::SetLastChosenState({});
}
