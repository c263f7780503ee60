/*
 * Runs the chart's range dialog modally from scripted steps and checks both the values it shows
 * and what reaches the chart. The fixture first puts the chart on 30 sessions and empties the
 * provider's list of requested start dates, so anything found there later was caused by the
 * dialog. Each test passes its steps to Run, which returns once the dialog has closed. The chart
 * state and the request list are then compared with the expected outcome.
 */
#include "app/ChartDataRangeDlg.h"

#include "app/BLChooseAssetChartParams.h"
#include "app/ChartsDateHelper.h"
#include "platform/modules/chart/testing/ActiveChartFixture.h"
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
using Rules = ChooseChartParamsRules;

// A Wednesday afternoon.
const NDateTime kNow(2026, 12, 16, 14, 30, 0);

// The range dialog over a daily chart showing its last 30 sessions.
class ChartDataRangeDlgTest : public ActiveChartFixture {
protected:
    void SetUp() override
    {
        ActiveChartFixture::SetUp();
        m_chart->ChangeInterval(EInterval(5), 1, 30);
        // ChangeInterval may itself ask for data, and the tests count requests, so the list has to
        // be emptied after it.
        m_provider.requestedFrom.clear();
        m_dialog = std::make_unique<ChartDataRangeDlg>(*m_chart, [] { return kNow; });
    }
    template <class Control>
    Control& Item(unsigned id)
    {
        auto* control = dynamic_cast<Control*>(m_dialog->GetDlgItem(id));
        EXPECT_NE(control, nullptr) << id;
        return *control;
    }
    // The session count typed over, as the user would.
    void TypeSessions(const std::wstring& text)
    {
        auto& edit = Item<NumberEditCtrl>(Rules::IdSessions);
        // Selecting the whole text makes ReplaceSel overwrite it. Without this, the new digits
        // could join the old ones, as 5 beside 30.
        edit.SetSel(0, -1);
        edit.ReplaceSel(text);
    }
    // The dialog run by the steps; its result.
    int Run(std::vector<ModalScript::Step> steps)
    {
        // The script has to exist before DoModal, which blocks until the dialog ends. One of the
        // steps must therefore close the dialog.
        ModalScript script(m_loop, std::move(steps));
        const int result = m_dialog->DoModal();
        // Catches a dialog that closed early and left steps, with their checks, unrun.
        EXPECT_TRUE(script.Finished());
        return result;
    }

    // Declared before the dialog, so it is destroyed after it.
    UILoop m_loop{UILoop::TimeSource::Manual};
    std::unique_ptr<ChartDataRangeDlg> m_dialog;
};

NDateTime SessionsBack(unsigned count)
{
    NDateTime date;
    EXPECT_TRUE(ChartsDateHelper::GetDateForGivenSessionCount(count, date, kNow));
    return date;
}
}   // namespace

// OK after picking "Data od:" a week later than the chart's start reloads
// the chart from that day and keeps the date range in its window state.
TEST_F(ChartDataRangeDlgTest, OkReloadsTheChartOverTheRangeChosen)
{
    const std::size_t indicators = m_chart->GetState().indicators.size();
    // Seven days in milliseconds, matching the StepDays(7) made in the dialog below.
    const NDateTime from = SessionsBack(30).AddMilliseconds(7 * 86'400'000LL);
    const int result = Run({[&](Wnd&) {
                                EXPECT_EQ(Item<ButtonCtrl>(Rules::IdRadioSessions).GetCheck(), BST_CHECKED);
                                EXPECT_EQ(Item<NumberEditCtrl>(Rules::IdSessions).GetValue(), 30u);
                                EXPECT_EQ(Item<ODateTimeCtrl>(Rules::IdDateFrom).GetTime(), SessionsBack(30));
                                EXPECT_FALSE(Item<ODateTimeCtrl>(Rules::IdDateFrom).IsWindowEnabled());
                                m_dialog->SendMessage(WM_COMMAND, MakeWParam(Rules::IdRadioDates, BN_CLICKED));
                            },
                            [&](Wnd&) {
                                // A failed ASSERT leaves only this lambda, so the later step that
                                // closes the dialog can still run.
                                ASSERT_TRUE(Item<ODateTimeCtrl>(Rules::IdDateFrom).IsWindowEnabled());
                                EXPECT_FALSE(Item<ODateTimeCtrl>(Rules::IdDateTo).IsWindowEnabled());
                                EXPECT_EQ(Item<ODateTimeCtrl>(Rules::IdDateTo).GetTime(), kNow);
                                Item<ODateTimeCtrl>(Rules::IdDateFrom).StepDays(7);
                                EXPECT_TRUE(m_provider.requestedFrom.empty()) << "nothing loads before OK";
                            },
                            [&](Wnd& modal) { PostKey(modal, VK_RETURN); }});
    EXPECT_EQ(result, static_cast<int>(IDOK));
    const ChartState& state = m_chart->GetState();
    EXPECT_EQ(state.rangeType, ShowedRange::DateRange);
    EXPECT_EQ(state.from, from);
    EXPECT_EQ(state.interval, EInterval(5));
    EXPECT_EQ(state.indicators.size(), indicators);
    // Exactly one load is expected. The ASSERT also guards front(), which is undefined on an empty
    // vector.
    ASSERT_EQ(m_provider.requestedFrom.size(), 1u);
    EXPECT_EQ(m_provider.requestedFrom.front(), from);
}

// Anuluj leaves the chart as it was, after changes in the dialog.
TEST_F(ChartDataRangeDlgTest, AnulujChangesNothing)
{
    const int result = Run({[&](Wnd&) { TypeSessions(L"5"); },
                            [&](Wnd& modal) { PostKey(modal, VK_ESCAPE); }});
    EXPECT_EQ(result, static_cast<int>(IDCANCEL));
    EXPECT_EQ(m_chart->GetState().rangeType, ShowedRange::SessionCount);
    EXPECT_EQ(m_chart->GetState().sessions, 30u);
    EXPECT_TRUE(m_provider.requestedFrom.empty());
}

// What the chooser refuses keeps the dialog open, mended, and the chart as
// it was: zero sessions, or a first day after today.
TEST_F(ChartDataRangeDlgTest, RefusedInputKeepsTheDialogOpen)
{
    std::vector<std::wstring> told;
    // Answers in place of a real message box, which would wait for a user, and records the text.
    SetMessageBoxHook([&](const std::wstring& text, const std::wstring&, unsigned) {
        told.push_back(text);
        return static_cast<int>(IDOK);
    });
    const int result = Run({[&](Wnd&) { TypeSessions(L"0"); },
                            [&](Wnd&) { m_dialog->SendMessage(WM_COMMAND, IDOK); },
                            [&](Wnd&) {
                                // The refused zero is replaced by 120, not by the 30 shown at
                                // opening.
                                EXPECT_EQ(Item<NumberEditCtrl>(Rules::IdSessions).GetValue(), 120u);
                                m_dialog->SendMessage(WM_COMMAND, MakeWParam(Rules::IdRadioDates, BN_CLICKED));
                                // The opening date lies 30 sessions back, roughly six weeks, so 60
                                // days more passes kNow.
                                Item<ODateTimeCtrl>(Rules::IdDateFrom).StepDays(60);
                                m_dialog->SendMessage(WM_COMMAND, IDOK);
                            },
                            [&](Wnd&) {
                                EXPECT_LE(Item<ODateTimeCtrl>(Rules::IdDateFrom).GetTime(), kNow);
                                EXPECT_TRUE(m_provider.requestedFrom.empty());
                                m_dialog->SendMessage(WM_COMMAND, IDCANCEL);
                            }});
    // The hook holds a reference to the local list, so it must be removed before the test returns.
    SetMessageBoxHook({});
    EXPECT_EQ(result, static_cast<int>(IDCANCEL));
    EXPECT_EQ(m_chart->GetState().sessions, 30u);
    // Two inputs were refused but one message is expected: the late date is corrected without one.
    EXPECT_EQ(told, std::vector<std::wstring>{L"Liczba sesji musi być liczbą od 1 do 20000."}) << "the user is told why";
}
