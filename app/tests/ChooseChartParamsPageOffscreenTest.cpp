#include "app/BLChooseAssetChartParams.h"
#include "app/ChooseChartParamsPropertyPage.h"
#include "app/tests/OffscreenTestSupport.h"
#include "platform/controls/ODateTimeCtrl.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/qt/QtTestInput.h"
#include "platform/ui/ComboBoxCtrl.h"
#include "platform/ui/WindowStyles.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <chrono>

namespace {

// The parameters page on a window of its own, on the first start's choices.
class ChooseChartParamsPageOffscreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(L"Wybór parametrów wykresu", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 640, 480}));
        ASSERT_TRUE(page.Create(ChooseChartParamsPropertyPage::kTemplateId, &frame));
        page.ShowWindow(SW_SHOWNORMAL);
        ASSERT_TRUE(QtUIHost::WaitUntilPainted(frame, std::chrono::seconds(20)));
    }
    void TearDown() override { BLChooseAssetChartParams::SetLastChosenState({}); }

    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    // The model starts from the last choice: none, as on a first start.
    bool lastChoiceCleared = (BLChooseAssetChartParams::SetLastChosenState({}), true);
    BLChooseAssetChartParams model;
    Wnd frame;
    ChooseChartParamsPropertyPage page{&model};
};

} // namespace

TEST_F(ChooseChartParamsPageOffscreenTest, PageOnScreenBeforeAndAfterChoosingAnInterval)
{

    EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "chart-params-page-ticks.png"));

    // Down on the interval combo (the first stop): seconds, candles allowed.
    page.GetDlgItem(ChooseChartParamsRules::IdIntervalCombo)->PostMessage(WM_KEYDOWN, VK_DOWN);
    page.GetDlgItem(ChooseChartParamsRules::IdIntervalCombo)->PostMessage(WM_KEYUP, VK_DOWN);
    ASSERT_TRUE(OffscreenUI::DrainPosted(ui));
    EXPECT_EQ(page.GetRules().GetState().SelectedInterval(), EInterval(2));
    EXPECT_TRUE(page.GetDlgItem(ChooseChartParamsRules::IdChartCandle)->IsWindowEnabled());
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "chart-params-page-seconds.png"));
}

// A click on the interval drop-down opens its list, as on every other one.
TEST_F(ChooseChartParamsPageOffscreenTest, AClickOpensTheIntervalList)
{

    auto* combo = dynamic_cast<ComboBoxCtrl*>(page.GetDlgItem(ChooseChartParamsRules::IdIntervalCombo));
    ASSERT_TRUE(combo);
    // Where the user sees the field, found as Qt finds the widget under the mouse.
    CRect field = combo->GetWindowRect();
    frame.ScreenToClient(field);
    const CPoint at{field.left + 20, field.top + 5};
    EXPECT_EQ(QtTestInput::WindowAt(frame, at), combo) << "another window lies over the field";
    ASSERT_TRUE(QtTestInput::ClickAt(frame, at));
    ASSERT_TRUE(OffscreenUI::DrainPosted(ui));
    EXPECT_TRUE(combo->GetDroppedState());
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "chart-params-interval-open.png"));
}

// The range fields as a user reaches them: a click on "Data od:" and on
// a picker, then the arrows there.
TEST_F(ChooseChartParamsPageOffscreenTest, TheDatePickersTakeTheFocusByAClickAndTheArrows)
{
    const auto middleOf = [&](unsigned id) {
        CRect rect = page.GetDlgItem(id)->GetWindowRect();
        frame.ScreenToClient(rect);
        return CPoint{rect.left + 8, (rect.top + rect.bottom) / 2};
    };
    ASSERT_TRUE(QtTestInput::ClickAt(frame, middleOf(ChooseChartParamsRules::IdRadioDates)));
    ASSERT_TRUE(OffscreenUI::DrainPosted(ui));
    ASSERT_EQ(page.GetRules().GetState().checkedRadio, unsigned(ChooseChartParamsRules::IdRadioDates));
    auto* from = dynamic_cast<ODateTimeCtrl*>(page.GetDlgItem(ChooseChartParamsRules::IdDateFrom));
    auto* to = dynamic_cast<ODateTimeCtrl*>(page.GetDlgItem(ChooseChartParamsRules::IdDateTo));
    ASSERT_TRUE(from && to);
    ASSERT_TRUE(from->IsWindowEnabled());

    // A click on the second picker, then a day back with the arrow.
    ASSERT_TRUE(QtTestInput::ClickAt(frame, middleOf(ChooseChartParamsRules::IdDateTo)));
    ASSERT_TRUE(OffscreenUI::DrainPosted(ui));
    ASSERT_EQ(Wnd::GetFocus(), to);
    const NDateTime before = to->GetTime();
    ASSERT_TRUE(QtTestInput::PressKey(frame, VK_DOWN));
    ASSERT_TRUE(OffscreenUI::DrainPosted(ui));
    EXPECT_EQ(to->GetTime(), before.AddMilliseconds(-86400000LL));
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "chart-params-dates-focused.png"));

    // A date typed: day, month and year in turn.
    const NDateTime typed = before.AddMilliseconds(-3 * 86400000LL);
    wchar_t text[16];
    std::swprintf(text, 16, L"%02d%02d%04d", typed.GetDay(), typed.GetMonth(), typed.GetYear());
    ASSERT_TRUE(QtTestInput::TypeText(frame, text));
    ASSERT_TRUE(OffscreenUI::DrainPosted(ui));
    std::swprintf(text, 16, L"%02d-%02d-%04d", typed.GetDay(), typed.GetMonth(), typed.GetYear());
    EXPECT_EQ(to->GetDisplayText(), text);
    EXPECT_EQ(page.GetRules().GetState().to.GetDay(), typed.GetDay()) << "the page heard of it";
}

// "Krotność": Backspace on "1" leaves the field empty for the next digit.
TEST_F(ChooseChartParamsPageOffscreenTest, TheMultiplicityTakesATypedNumberAfterBackspace)
{
    Wnd* multiplicity = page.GetDlgItem(ChooseChartParamsRules::IdMultiplicity);
    ASSERT_NE(multiplicity, nullptr);
    ASSERT_EQ(multiplicity->GetWindowText(), L"1");
    CRect rect = multiplicity->GetWindowRect();
    frame.ScreenToClient(rect);
    ASSERT_TRUE(QtTestInput::ClickAt(frame, {rect.right - 4, (rect.top + rect.bottom) / 2}));
    ASSERT_TRUE(OffscreenUI::DrainPosted(ui));
    ASSERT_EQ(Wnd::GetFocus(), multiplicity);
    ASSERT_TRUE(QtTestInput::PressKey(frame, VK_BACK));
    ASSERT_TRUE(OffscreenUI::DrainPosted(ui));
    EXPECT_EQ(multiplicity->GetWindowText(), L"");
    ASSERT_TRUE(QtTestInput::TypeText(frame, L"2"));
    ASSERT_TRUE(OffscreenUI::DrainPosted(ui));
    EXPECT_EQ(multiplicity->GetWindowText(), L"2");
    EXPECT_EQ(page.GetRules().GetState().multiplicity, 2u);
}
