/*
 * Drives the chart's drop-down dialogs as a ribbon popup would. Popup creates the window and fills
 * it from the active chart, after which a test types, presses keys or OK, and reads the result
 * from the manager. The chart must be set up before Popup is built, or the window filled again,
 * because the controls hold what the chart had at the last fill. For the margins and the axis
 * range, changing the chart is a separate ActiveObjectsContainer call.
 */
#include "charttools/ChangeChartMarginsDlg.h"
#include "charttools/ChangeIntervalMultiplicityDlg.h"
#include "charttools/ChartAxisMinMaxDlg.h"
#include "charttools/ChartDayBeginEndDlg.h"
#include "charttools/ChartSeriesBaseSettingsDlg.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/testing/ActiveChartFixture.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/InputState.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

namespace {

// A popup's manager under its ribbon control, its window made in the panel
// and filled from the active chart, as a drop-down does.
template <class Manager>
struct Popup {
    explicit Popup(Wnd& parent, std::shared_ptr<Manager> made = std::make_shared<Manager>())
        : manager(std::move(made)), control(manager)
    {
        // The window has to exist before its controls can be filled, so the two calls cannot
        // change places.
        manager->CreateWindowObj(&parent);
        manager->UpdateWindowObjData();
    }
    // Declared before control because members are built in this order and control is made from
    // manager; the argument itself has been moved from by then.
    std::shared_ptr<Manager> manager;
    RibbonControlPopupEx control;
};

void Type(EditCtrl& edit, const std::wstring& text)
{
    // The whole old text is selected first, so the new text replaces it and is not inserted at the
    // caret.
    edit.SetSel(0, static_cast<int>(edit.GetWindowText().size()));
    edit.ReplaceSel(text);
}

bool Key(Dialog& dialog, Wnd& focus, unsigned key)
{
    // The message goes straight to the dialog's pre-translation; the result tells whether the
    // dialog used the key up. The focus argument only addresses the message and does not move the
    // focus.
    Msg message{focus.GetSafeHwnd(), WM_KEYDOWN, key, 0};
    return dialog.PreTranslateMessage(message);
}

// Shift pressed or released with a scan code, as the window system reports it.
void Shift(bool down, unsigned scan)
{
    // Both Shift keys arrive as VK_SHIFT, so the scan code in the high word of lParam is what
    // tells left from right; the low word is the repeat count.
    InputState::Route(Msg{{}, down ? WM_KEYDOWN : WM_KEYUP, VK_SHIFT, MakeLParam(1, static_cast<int>(scan))}, false);
}

using ChartPopupsTest = ActiveChartFixture;

}   // namespace

TEST_F(ChartPopupsTest, OppositeMarginsNeverSumAboveAHundredWhileTyping)
{
    // The order is top, bottom, left, right, so the pairs start at 10 + 40 and 20 + 30.
    m_chart->SetMargins(ChartMargins(10, 40, 20, 30));
    Popup<ChangeMarginsWindowsManager> popup(m_panel);
    ChangeChartMarginsDlg& dlg = *popup.manager->GetDialog();
    using D = ChangeChartMarginsDlg;
    // 70 leaves room for 30, so the bottom drops from 40.
    Type(dlg.GetEdit(D::Top), L"70");
    EXPECT_EQ(dlg.GetEdit(D::Bottom).GetValue(), 30u);
    Type(dlg.GetEdit(D::Top), L"0");
    EXPECT_EQ(dlg.GetEdit(D::Bottom).GetValue(), 30u) << "0 changes nothing";
    // 150 is above a hundred by itself, so the partner goes down to 0 and not below.
    Type(dlg.GetEdit(D::Left), L"150");
    EXPECT_EQ(dlg.GetEdit(D::Right).GetValue(), 0u);
    // OK puts the wrong margin back, and the partner the typing changed.
    dlg.OnOkClicked();
    EXPECT_EQ(dlg.GetEdit(D::Left).GetValue(), 20u);
    EXPECT_EQ(dlg.GetEdit(D::Right).GetValue(), 30u);
    EXPECT_EQ(*popup.manager->GetChartMargins(), ChartMargins(10, 40, 20, 30)) << "nothing taken yet";
    // 25 + 30 stays under a hundred, so the bottom is not touched and this OK is accepted.
    Type(dlg.GetEdit(D::Top), L"25");
    dlg.OnOkClicked();
    // The bottom keeps the 30 the first typing gave it.
    EXPECT_EQ(*popup.manager->GetChartMargins(), ChartMargins(25, 30, 20, 30));
    // OK changed only what the manager returns; the chart gets the margins with this call.
    ActiveObjectsContainer::SetNewMargins(popup.manager->GetChartMargins());
    EXPECT_EQ(m_chart->GetMargins(), ChartMargins(25, 30, 20, 30));
}

TEST_F(ChartPopupsTest, MarginsWithoutAChartShowZeroAndOkTakesNothing)
{
    // Done before Popup is built, since its constructor already reads the active chart.
    SetActive(nullptr);
    Popup<ChangeMarginsWindowsManager> popup(m_panel);
    ChangeChartMarginsDlg& dlg = *popup.manager->GetDialog();
    EXPECT_EQ(dlg.GetEdit(ChangeChartMarginsDlg::Top).GetWindowText(), L"0");
    EXPECT_FALSE(dlg.GetDlgItem(1037)->IsWindowEnabled());
    // Null, not four zeros, tells the caller that there are no margins to set.
    EXPECT_EQ(popup.manager->GetChartMargins(), nullptr);
}

TEST_F(ChartPopupsTest, TabWrapsInsideTheMarginsOnlyWithTheLeftShift)
{
    Popup<ChangeMarginsWindowsManager> popup(m_panel);
    ChangeChartMarginsDlg& dlg = *popup.manager->GetDialog();
    using D = ChangeChartMarginsDlg;
    EXPECT_EQ(InputState::GetFocus(), &dlg.GetEdit(D::Right)) << "a drop-down focuses the right margin";
    // The right margin is the last stop and the top the first, so a plain Tab wraps forward.
    EXPECT_TRUE(Key(dlg, dlg.GetEdit(D::Right), VK_TAB));
    EXPECT_EQ(InputState::GetFocus(), &dlg.GetEdit(D::Top));
    Shift(true, kScanRightShift);
    Key(dlg, dlg.GetEdit(D::Top), VK_TAB);
    EXPECT_NE(InputState::GetFocus(), &dlg.GetEdit(D::Right)) << "the right Shift does not wrap";
    Shift(false, kScanRightShift);
    // The previous Tab may have moved the focus, so it is put back before the left Shift is tried.
    dlg.GetEdit(D::Top).SetFocus();
    Shift(true, kScanLeftShift);
    EXPECT_TRUE(Key(dlg, dlg.GetEdit(D::Top), VK_TAB));
    EXPECT_EQ(InputState::GetFocus(), &dlg.GetEdit(D::Right));
    // Each press is paired with its release, or the key would still count as held in the steps
    // that follow.
    Shift(false, kScanLeftShift);
}

TEST_F(ChartPopupsTest, DayBeginEndShowsTheChartsTimesAndTabAlternates)
{
    // Times are fractions of a day: 16.0 / 24 is 16:00 and 9.0 / 24 is 09:00.
    ActiveObjectsContainer::SetLinearScaleDayBeginEnd(16.0 / 24, 9.0 / 24);
    Popup<ChartDayBeginEndManager> popup(m_panel);
    ChartDayBeginEndDlg& dlg = *popup.manager->GetDialog();
    EXPECT_EQ(dlg.GetBeginEdit().GetWindowText(), L"16:00");
    EXPECT_EQ(dlg.GetEndEdit().GetWindowText(), L"09:00");
    EXPECT_TRUE(Key(dlg, dlg.GetBeginEdit(), VK_TAB));
    EXPECT_EQ(InputState::GetFocus(), &dlg.GetEndEdit());
    // With two edits the second Tab leads back to the first.
    EXPECT_TRUE(Key(dlg, dlg.GetEndEdit(), VK_TAB));
    EXPECT_EQ(InputState::GetFocus(), &dlg.GetBeginEdit());
    Type(dlg.GetEndEdit(), L"17:30");
    const auto [begin, end] = popup.manager->GetDayBeginEnd();
    EXPECT_DOUBLE_EQ(begin, 16.0 / 24) << "passed as they are, begin after end";
    EXPECT_DOUBLE_EQ(end, 17.5 / 24);
    // The fallback is the chart's 09:00 and not the 17:30 typed just before.
    Type(dlg.GetEndEdit(), L"25:00");
    EXPECT_DOUBLE_EQ(popup.manager->GetDayBeginEnd().second, 9.0 / 24) << "no time: the chart's";
}

// The up-downs step the part of the time the caret is in, around the clock;
// OK refuses a text that is no time, saying so, and keeps the popup.
TEST_F(ChartPopupsTest, DayBeginEndPickersStepWithTheirUpDownsAndRefuseTextThatIsNoTime)
{
    using ::testing::_;
    using ::testing::HasSubstr;
    // An end of 0.0 is midnight, the starting point for the step backwards below.
    ActiveObjectsContainer::SetLinearScaleDayBeginEnd(16.0 / 24, 0.0);
    Popup<ChartDayBeginEndManager> popup(m_panel);
    ChartDayBeginEndDlg& dlg = *popup.manager->GetDialog();
    ASSERT_EQ(dlg.GetBeginSpin().GetBuddy(), &dlg.GetBeginEdit());
    dlg.GetBeginSpin().Step(true);
    EXPECT_EQ(dlg.GetBeginEdit().GetWindowText(), L"16:01") << "the caret at the end: the minute";
    // Position 1 lies between the digits of the hour, so the step makes 17 of 16 and leaves the
    // minute at 01.
    dlg.GetBeginEdit().SetSel(1, 1);
    dlg.GetBeginSpin().Step(true);
    EXPECT_EQ(dlg.GetBeginEdit().GetWindowText(), L"17:01") << "the caret in the hour";
    // The caret behind the last digit picks the minute; one step down from 00:00 carries into the
    // hour and wraps to 23:59.
    dlg.GetEndEdit().SetSel(5, 5);
    dlg.GetEndSpin().Step(false);
    EXPECT_EQ(dlg.GetEndEdit().GetWindowText(), L"23:59") << "around midnight";

    Type(dlg.GetEndEdit(), L"9:7");
    // Expectations have to be set before the call that meets them, so this comes ahead of
    // OnOkClicked.
    EXPECT_CALL(m_mediator, ShowMessage(_, HasSubstr(L"\"9:7\" nie jest godziną"), _)).Times(1);
    dlg.OnOkClicked();
    EXPECT_EQ(InputState::GetFocus(), &dlg.GetEndEdit()) << "the refused time keeps the focus";
    ::testing::Mock::VerifyAndClearExpectations(&m_mediator);
    Type(dlg.GetEndEdit(), L"09:07");
    // The earlier expectation has been verified and cleared, so this one covers just the second
    // OK, which must stay silent.
    EXPECT_CALL(m_mediator, ShowMessage(_, _, _)).Times(0);
    dlg.OnOkClicked();
    // 09:07 is 547 minutes out of the day's 1440.
    EXPECT_DOUBLE_EQ(popup.manager->GetDayBeginEnd().second, (9.0 * 60 + 7) / (24 * 60));
}

TEST_F(ChartPopupsTest, IntervalPresetsLimitsAndSessions)
{
    // The arguments are the kind, the multiplicity and the sessions: 15 is among the presets,
    // while 60 is above the 25 sessions allowed for minutes.
    m_chart->ChangeInterval(EInterval(3), 15, 60);
    Popup<ChangeIntervalMultiplicityWindowManager> popup(m_panel);
    ChangeIntervalMultiplicityDlg& dlg = *popup.manager->GetDialog();
    EXPECT_EQ(popup.manager->GetSelectedInterval(), 3);
    ASSERT_EQ(dlg.GetMultiplicityCombo().GetCount(), 7);
    EXPECT_EQ(dlg.GetMultiplicityCombo().GetLBText(6), L"30");
    EXPECT_EQ(popup.manager->GetMultiplicity(), 15u) << "the chart's, one of the presets";
    EXPECT_EQ(popup.manager->GetSessions(), 60u) << "the chart's count as it is";
    // The notification is sent by hand, with its code in the high word, as a combo box sends it
    // when the user picks an entry. Filling from the chart did not lower the count; a choice does.
    dlg.SendMessage(WM_COMMAND, MakeWParam(ChangeIntervalMultiplicityDlg::kIntervalId, CBN_SELCHANGE), 0);
    EXPECT_EQ(popup.manager->GetSessions(), 25u) << "choosing minutes lowers it to their 25 sessions";

    // A typed multiplicity above the kind's limit is reset on OK.
    dlg.GetMultiplicityCombo().SetText(L"100000");
    dlg.OnOkClicked();
    // The reset value is 1, not the 15 that the chart has.
    EXPECT_EQ(popup.manager->GetMultiplicity(), 1u);

    // Ticks may not be multiplied when the chart says so.
    dlg.SetChartInterval(1, 1, false, 3);
    EXPECT_FALSE(dlg.GetMultiplicityCombo().IsWindowEnabled());
    // The same dialog is filled again with multiplying allowed, so the combo that was disabled
    // above must come back.
    dlg.SetChartInterval(5, 2, true, 300);
    EXPECT_TRUE(dlg.GetMultiplicityCombo().IsWindowEnabled());
    EXPECT_EQ(popup.manager->GetSessions(), 300u) << "days have no limit: the chart's count";
    EXPECT_EQ(ChangeIntervalMultiplicityDlg::Presets(5), (std::vector<unsigned>{1, 2, 3, 4, 5, 6, 10}));
    // A kind without presets gives an empty list.
    EXPECT_TRUE(ChangeIntervalMultiplicityDlg::Presets(0).empty());
}

TEST_F(ChartPopupsTest, TheAxisRangeTakesOnlyTwoNumbersInOrder)
{
    Popup<ChartMinMaxWindowManager> popup(m_panel);
    ChartAxisMinMaxDlg& dlg = *popup.manager->GetDialog();
    // The expected texts are read from the chart, so the test does not depend on the prices or on
    // their format.
    std::wstring low;
    std::wstring high;
    ActiveObjectsContainer::GetMinMaxFromAxisValue(low, high);
    EXPECT_EQ(dlg.GetMinEdit().GetWindowText(), low) << "the chart's own texts";
    EXPECT_EQ(InputState::GetFocus(), &dlg.GetMinEdit());
    const auto shown = popup.manager->GetMinMax();
    ASSERT_TRUE(shown) << "what the chart wrote reads back";
    // The three pairs fail for different reasons: the maximum is no number, the minimum is empty,
    // and both are numbers but 14 is above 12.
    for (const auto& [minimum, maximum] : {std::pair{L"8", L"abc"}, std::pair{L"", L"12"}, std::pair{L"14", L"12"}}) {
        dlg.GetMinEdit().SetWindowText(minimum);
        dlg.GetMaxEdit().SetWindowText(maximum);
        EXPECT_FALSE(popup.manager->GetMinMax()) << minimum << L".." << maximum;
    }
    // A comma and a point are both read as the decimal sign.
    dlg.GetMinEdit().SetWindowText(L"8,5");
    dlg.GetMaxEdit().SetWindowText(L"12.25");
    EXPECT_EQ(popup.manager->GetMinMax(), (std::pair{8.5, 12.25}));
    ActiveObjectsContainer::SetMinMaxAxisValue(8.5, 12.25);
    EXPECT_TRUE(ActiveObjectsContainer::MinOrMaxActiveValueScaleWasChanged());
}

TEST_F(ChartPopupsTest, TheBaseLevelKeepsTheLastConfirmedValue)
{
    // Here the dialog is its own manager, so it is made outside and shared with Popup.
    auto dialog = std::make_shared<ChartSeriesBaseSettingsDlg>();
    Popup<ChartSeriesBaseSettingsDlg> popup(m_panel, dialog);
    m_chart->SelectSeries(0);   // the prices clicked
    ActiveObjectsContainer::SetBaseValueActiveSeries(10.5);
    // The window was filled before the series was selected and its base set, so it is filled again
    // to show 10.5.
    dialog->UpdateWindowObjData();
    EXPECT_EQ(dialog->GetValueEdit().GetWindowText(), L"10,50");
    dialog->GetValueEdit().SetWindowText(L"11");
    dialog->OnOkClicked();
    EXPECT_EQ(dialog->GetBaseValue(), 11.0);
    // The text stays wrong in the edit, yet the result is still the 11 taken by the previous OK.
    dialog->GetValueEdit().SetWindowText(L"xyz");
    dialog->OnOkClicked();
    EXPECT_EQ(dialog->GetBaseValue(), 11.0) << "no number is not taken";
}
