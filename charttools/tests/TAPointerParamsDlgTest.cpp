/*
 * Covers the dialog that asks for an indicator's parameters, first on its own and then as the step
 * before an indicator is added to a chart. The dialog runs modally and blocks its caller, so each
 * test sets up a script beforehand whose steps act on the open window. Results are read from the
 * parameters, the recorded message texts or the chart's indicator list. A script left unfinished
 * shows that the dialog closed before its remaining steps could run.
 */
#include "charttools/TAPointerParamsDlg.h"

#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/testing/ActiveChartFixture.h"
#include "platform/modules/indicators/ETAPointers.h"
#include "platform/modules/indicators/PtrParams.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/DialogTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Edit ids run on from kFirstEditId in the order of the parameters, so the second parameter is one
// higher.
constexpr unsigned kPeriod = TAPointerParamsDlg::kFirstEditId;
constexpr unsigned kDeviations = TAPointerParamsDlg::kFirstEditId + 1;

class TAPointerParamsDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Records the text and answers OK at once, since a real message box would wait for a user
        // and stall the test.
        SetMessageBoxHook([this](const std::wstring& text, const std::wstring&, unsigned) {
            told.push_back(text);
            return static_cast<int>(IDOK);
        });
    }
    // The hook captures this, so it has to be removed before the fixture is destroyed.
    void TearDown() override { SetMessageBoxHook({}); }

    UILoop loop{UILoop::TimeSource::Manual};
    std::vector<std::wstring> told;
};

}   // namespace

// OK takes only numbers, whole where the parameter is whole, inside the
// range; anything else keeps the dialog open on that edit with the reason,
// and Anuluj then leaves the parameters as they were.
TEST_F(TAPointerParamsDlgTest, OkTakesOnlyWholeNumbersInsideTheRangeAndNeverClamps)
{
    struct Row {
        std::wstring period;
        std::wstring deviations;
        std::vector<double> taken;   // empty: refused
        unsigned refusedEdit = 0;
        std::wstring message;
    };
    // Both ends of each range are accepted: 1 and 1000, 0.1 and 10. Comma and point both work as
    // decimal separator. In the last row both values are out of range, yet only the first edit is
    // reported, so checking stops at the first refusal.
    const std::vector<Row> rows = {
        {L"30", L"2,5", {30, 2.5}, 0, L""},
        {L"1", L"0.1", {1, 0.1}, 0, L""},
        {L"1000", L"10", {1000, 10}, 0, L""},
        {L"abc", L"2", {}, kPeriod, L"„Okres” musi być liczbą."},
        {L"", L"2", {}, kPeriod, L"„Okres” musi być liczbą."},
        {L"nan", L"2", {}, kPeriod, L"„Okres” musi być liczbą."},
        {L"20.5", L"2", {}, kPeriod, L"„Okres” musi być liczbą całkowitą."},
        {L"0", L"2", {}, kPeriod, L"„Okres” musi leżeć między 1 a 1000."},
        {L"1001", L"2", {}, kPeriod, L"„Okres” musi leżeć między 1 a 1000."},
        {L"20", L"0,05", {}, kDeviations, L"„Odchylenia” musi leżeć między 0,1 a 10."},
        {L"-5", L"11", {}, kPeriod, L"„Okres” musi leżeć między 1 a 1000."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << std::string(row.period.begin(), row.period.end()));
        // The hook adds to one list for the whole test, so it is emptied for each row to compare
        // that row's messages alone.
        told.clear();
        PtrParams params(TA_BOLLINGER, {14, 3});
        // The first step types the values and presses Enter. The second gets its turn only if the
        // dialog is still open, so it checks the focus after a refusal and then cancels. After an
        // accepted OK it never runs, which is why Finished is expected to be the opposite of
        // accepted.
        ModalScript script(loop, {[&](Wnd& modal) {
                                      EXPECT_EQ(modal.GetWindowText(), L"Parametry wskaźnika: Wstęgi Bollingera");
                                      EXPECT_EQ(modal.GetDlgItem(kPeriod)->GetWindowText(), L"14");
                                      EXPECT_EQ(modal.GetDlgItem(kDeviations)->GetWindowText(), L"3");
                                      EXPECT_EQ(Wnd::GetFocus(), modal.GetDlgItem(kPeriod));
                                      modal.GetDlgItem(kPeriod)->SetWindowText(row.period);
                                      modal.GetDlgItem(kDeviations)->SetWindowText(row.deviations);
                                      PostKey(modal, VK_RETURN);
                                  },
                                  [&](Wnd& modal) {
                                      EXPECT_EQ(Wnd::GetFocus(), modal.GetDlgItem(row.refusedEdit));
                                      PostKey(modal, VK_ESCAPE);
                                  }});
        const bool accepted = TAPointerParamsDlg::Edit(nullptr, params);
        EXPECT_EQ(accepted, !row.taken.empty());
        // After a refusal and Escape the starting values 14 and 3 must still be there, so nothing
        // typed reaches params before the whole input passes.
        EXPECT_EQ(params.GetValues(), accepted ? row.taken : (std::vector<double>{14, 3}));
        EXPECT_EQ(script.Finished(), !accepted) << "a refused OK keeps the dialog open";
        EXPECT_EQ(told, accepted ? std::vector<std::wstring>{} : std::vector<std::wstring>{row.message});
    }
}

TEST_F(TAPointerParamsDlgTest, AKindWithoutParametersSaysSoAndAnUnknownKindOpensNothing)
{
    // Called directly, the dialog still opens for a kind without parameters, only with no edits,
    // and Enter counts as acceptance.
    PtrParams typical(TA_TYPICAL_PRICE);
    ModalScript script(loop, {[](Wnd& modal) {
                           EXPECT_EQ(modal.GetDlgItem(kPeriod), nullptr);
                           PostKey(modal, VK_RETURN);
                       }});
    EXPECT_TRUE(TAPointerParamsDlg::Edit(nullptr, typical));
    EXPECT_TRUE(script.Finished());
    // The count is one past the last valid kind, which makes it a handy unknown one. Edit returns
    // false and leaves the value 5 alone.
    PtrParams unknown(kTAPointersCount, {5});
    EXPECT_FALSE(TAPointerParamsDlg::Edit(nullptr, unknown));
    EXPECT_EQ(unknown.GetValues(), std::vector<double>{5});
}

namespace {

// The active chart with the program's parameters dialog as its consumer's editor.
class PointerAddPathTest : public ActiveChartFixture {
protected:
    void SetUp() override
    {
        // The base sets up the chart first, and the editor is then installed on its consumer.
        ActiveChartFixture::SetUp();
        m_consumer.SetEditors({{}, &TAPointerParamsDlg::Edit});
    }
    // Returns a fresh copy of the list on each call, so a result taken before an addition does not
    // show it.
    std::vector<ChartState::Indicator> Indicators() const { return m_chart->GetState().indicators; }

    UILoop loop{UILoop::TimeSource::Manual};
};

}   // namespace

// "Parametry domyślne" on: a picked indicator takes its defaults at once;
// off: its parameters are asked first, and Anuluj adds nothing.
TEST_F(PointerAddPathTest, WithTheDefaultsOffAPickedIndicatorAsksItsParametersFirst)
{
    ASSERT_TRUE(m_consumer.UseDefaultParamsForTAPointers());
    {
        // A script without steps stands for "no dialog expected". Each block has its own script,
        // which ends with the block before the next one begins.
        ModalScript none(loop, {});
        ASSERT_TRUE(ActiveObjectsContainer::AddPointer(TA_SMA));
        EXPECT_EQ(Indicators().back(), (ChartState::Indicator{TA_SMA, {20}}));
    }
    m_consumer.UseDefaultParamsForTAPointers(false);
    {
        ModalScript cancel(loop, {[](Wnd& modal) { PostKey(modal, VK_ESCAPE); }});
        EXPECT_FALSE(ActiveObjectsContainer::AddPointer(TA_RSI));
        EXPECT_TRUE(cancel.Finished());
        // The one entry is the moving average added above, so the cancelled indicator left no
        // trace.
        EXPECT_EQ(Indicators().size(), 1u) << "Anuluj adds nothing";
    }
    {
        ModalScript ok(loop, {[](Wnd& modal) {
                           EXPECT_EQ(modal.GetWindowText().find(L"Parametry wskaźnika: "), 0u);
                           modal.GetDlgItem(kPeriod)->SetWindowText(L"9");
                           PostKey(modal, VK_RETURN);
                       }});
        ASSERT_TRUE(ActiveObjectsContainer::AddPointer(TA_RSI));
        EXPECT_TRUE(ok.Finished());
        EXPECT_EQ(Indicators().back(), (ChartState::Indicator{TA_RSI, {9}}));
    }
    {
        // The defaults are still off here, yet no dialog is expected because this kind has no
        // parameters. The count of 3 is made up of the moving average, the RSI with 9 and this
        // one.
        ModalScript none(loop, {});
        ASSERT_TRUE(ActiveObjectsContainer::AddPointer(TA_TYPICAL_PRICE)) << "nothing to ask";
        EXPECT_EQ(Indicators().size(), 3u);
    }
}
