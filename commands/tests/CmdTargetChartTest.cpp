/*
 * Drives the chart command target over a live chart from ActiveChartFixture and checks both
 * directions of the ribbon's traffic. Commands and notifications go in through the target, their
 * effect is read back from the chart model, and button states come from running a CmdUI update
 * over the same target. Where a test needs a state no button gives, it sets it through the static
 * ActiveObjectsContainer calls, which act on the active chart. State builds up within a test, so
 * the order of its steps matters. One test stands apart and measures the two-row gallery without
 * any chart.
 */
#include "commands/CmdTargetChart.h"

#include "commands/CmdTargetChartProcessor.h"
#include "commands/RibbonChartsTabsV4ORBIS.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "commands/tests/ControlNotifySupport.h"
#include "charttools/TAPointerParamsDlg.h"
#include "platform/kit/ControlNotify.h"
#include "styles/StylePreviewGalleryHelper.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/ChartWnd.h"
#include "platform/modules/indicators/ETAPointers.h"
#include "platform/modules/chart/testing/ActiveChartFixture.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/DialogTestSupport.h"

#include <functional>


namespace {

// Stands in for the real interval handling: the override only counts, so a test can tell that the
// notification travelled through the target to its processor, and how many times.
class CountingProcessor : public CmdTargetChartProcessor {
public:
    void OnIntervalExecute() override { ++calls; }
    int calls = 0;
};

// The chart target over an active chart.
class CmdTargetChartTest : public ActiveChartFixture {
protected:
    // enabled stays optional so that a comparison with false fails when the update gave no answer
    // at all. check has no such distinction: a missing check is folded into 0.
    struct Update {
        std::optional<bool> enabled;
        int check = 0;
    };
    // Uses a fresh CmdUI for each question, so nothing from an earlier update can leak into the
    // answer.
    Update Updated(unsigned id)
    {
        CmdUI ui(id);
        ui.DoUpdate(m_target, false);
        return {ui.GetEnabled(), ui.GetCheck().value_or(0)};
    }
    bool Run(unsigned id) { return m_target.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    bool Notify(unsigned id, int code) { return SendControlNotify(m_target, id, code); }

    // Must stay declared above m_target: members are initialised in declaration order, and the
    // target's initialiser reads this pointer.
    std::shared_ptr<CountingProcessor> m_processor = std::make_shared<CountingProcessor>();
    CmdTargetChart m_target{&m_consumer, m_processor};
};

using C = CmdTargetChart;

}   // namespace

// Each command row changes the active chart as its button says, and the
// same row's update shows the new state.
TEST_F(CmdTargetChartTest, CommandsActOnTheActiveChartAndTheirUpdatesFollow)
{
    // One command with the proof that it worked. An empty checkAfter marks a command whose check
    // state is not tested, such as zooming or adding a pane.
    struct Row {
        unsigned id;
        // The chart after the command, and its bar width before it.
        std::function<bool(const ChartWnd&, double)> changed;
        std::optional<int> checkAfter;
    };
    // The rows share one chart and run in this order. Zooming in comes before "show all" so there
    // is a zoom to undo, the percent scale is on before its reference is switched, and the pane
    // added by one row is the pane removed by the next. The time axis starts visible, so its row
    // expects it hidden and the check at 0.
    const std::vector<Row> rows = {
        {C::kLineChart, [](const ChartWnd& c, double) { return c.GetModel().ChartType() == ectLine; }, 1},
        {C::kColumnChart, [](const ChartWnd& c, double) { return c.GetModel().ChartType() == ectColumn; }, 1},
        {C::kBarChart, [](const ChartWnd& c, double) { return c.GetModel().ChartType() == ectBar; }, 1},
        {C::kCandleChart, [](const ChartWnd& c, double) { return c.GetModel().ChartType() == ectCandle; }, 1},
        {C::kZoomIn, [](const ChartWnd& c, double before) { return c.GetModel().BarWidth() > before; }, {}},
        {C::kShowAll, [](const ChartWnd& c, double) { return !c.GetModel().IsZoomed(); }, {}},
        {C::kZoomOut, [](const ChartWnd& c, double before) { return c.GetModel().BarWidth() < before; }, {}},
        {C::kRecords, [](const ChartWnd& c, double) { return c.IsShowingRecords(); }, 1},
        {C::kTimeAxis, [](const ChartWnd& c, double) { return !c.GetModel().ShowsTimeAxis(); }, 0},
        {C::kPercent, [](const ChartWnd& c, double) { return c.GetModel().IsPercentScale(); }, 1},
        {C::kPercentStart, [](const ChartWnd& c, double) { return c.GetState().percentReference; }, 1},
        {C::kAddPane, [](const ChartWnd& c, double) { return c.GetViewCount() == 2 && c.GetSelectedView() == 1; }, {}},
        {C::kRemovePane, [](const ChartWnd& c, double) { return c.GetViewCount() == 1; }, {}},
    };
    m_chart->SelectSeries(0);   // the prices clicked: the series buttons act on them
    for (const Row& row : rows) {
        // Read anew for each row, since earlier rows may have changed the zoom. The zoom rows can
        // only be judged against the width just before their own command.
        const double before = m_chart->GetModel().BarWidth();
        EXPECT_TRUE(Run(row.id)) << row.id;
        EXPECT_TRUE(row.changed(*m_chart, before)) << row.id;
        if (row.checkAfter) {
            EXPECT_EQ(Updated(row.id).check, *row.checkAfter) << row.id;
        }
    }
}

TEST_F(CmdTargetChartTest, UpdatesEnableByTheChartsState)
{
    // Fresh chart: nothing zoomed, no hidden series, no fixed axis, the
    // prices selected (clicked), one pane.
    m_chart->SelectSeries(0);
    // These updates change nothing on the chart, so they can be asked in any order until the
    // records are switched on below.
    EXPECT_EQ(Updated(C::kShowAll).enabled, false);
    EXPECT_EQ(Updated(C::kRevertSeries).enabled, false);
    EXPECT_EQ(Updated(C::kResetAxis).enabled, false);
    EXPECT_EQ(Updated(C::kRemovePane).enabled, false);
    EXPECT_EQ(Updated(C::kRemoveSeries).enabled, true);
    EXPECT_EQ(Updated(C::kBarChart).enabled, true);
    EXPECT_EQ(Updated(C::kPointerParams).enabled, false);
    EXPECT_EQ(Updated(C::kEditFormula).enabled, false);
    EXPECT_EQ(Updated(C::kSplits).enabled, false);           // no operations on the data
    EXPECT_EQ(Updated(C::kLogarithmic).check, 0);            // the axis is linear
    EXPECT_EQ(Updated(C::kPercentStart).enabled, false);     // only on a percent scale
    // One instrument: the instrument list stays off even with the records shown.
    EXPECT_EQ(Updated(C::kRecordsSeries).enabled, false);
    // Showing the records is what enables the series list: it was disabled just above and is
    // enabled after this command, while the instrument list does not follow.
    Run(C::kRecords);
    EXPECT_EQ(Updated(C::kRecordsAsset).enabled, false);
    EXPECT_EQ(Updated(C::kRecordsSeries).enabled, true);
}

TEST_F(CmdTargetChartTest, ChartTypeButtonsAndBaseLevelFollowTheTypeFamilies)
{
    // The type is the raw chart type number, paired with the checks of the line and column buttons
    // and with whether the base level can be set.
    struct Row {
        int type;
        int lineCheck;
        int columnCheck;
        bool baseEnabled;
    };
    // Types 0, 6 and 7 light the line button and 1, 4 and 5 the column button, while 3 lights
    // neither. The base level is narrower than the column family: type 1 checks the column button
    // but leaves the base level disabled, and only 4 and 5 enable it.
    for (const Row& row : {Row{0, 1, 0, false}, Row{6, 1, 0, false}, Row{7, 1, 0, false}, Row{1, 0, 1, false},
                           Row{4, 0, 1, true}, Row{5, 0, 1, true}, Row{3, 0, 0, false}}) {
        ActiveObjectsContainer::SetChartType(row.type);
        EXPECT_EQ(Updated(C::kLineChart).check, row.lineCheck) << row.type;
        EXPECT_EQ(Updated(C::kColumnChart).check, row.columnCheck) << row.type;
        EXPECT_EQ(Updated(C::kBaseLevel).enabled, row.baseEnabled) << row.type;
    }
}

TEST_F(CmdTargetChartTest, RemovedSeriesCanBeRevertedAndIndicatorRowsFollowTheSelection)
{
    // Asserted, not just expected, because the next line takes the last series as the new
    // indicator. Without it the test would go on with the wrong series.
    ASSERT_TRUE(ActiveObjectsContainer::AddPointer(TA_RSI));
    const int rsi = m_chart->GetSeries(false).back().GetId();
    m_chart->SelectSeries(rsi);
    EXPECT_EQ(Updated(C::kPointerParams).enabled, true);
    EXPECT_EQ(Updated(C::kBarChart).enabled, false) << "not the prices";
    // Removing only hides the series: it moves to the list returned by GetSeries(true) and drops
    // out of the saved state, which is what makes the revert below possible.
    EXPECT_TRUE(Run(C::kRemoveSeries));
    EXPECT_EQ(m_chart->GetSeries(true).size(), 1u);
    EXPECT_TRUE(m_chart->GetState().indicators.empty()) << "a hidden series is not saved";
    EXPECT_EQ(Updated(C::kRevertSeries).enabled, true);
    // Takes the one hidden series back. The hidden list is then empty, so the revert button goes
    // off again, and the indicator returns to the saved state.
    ActiveObjectsContainer::RevertCurrentSeries(m_chart->GetSeries(true).front());
    EXPECT_EQ(Updated(C::kRevertSeries).enabled, false);
    EXPECT_EQ(m_chart->GetState().indicators.size(), 1u);
}

// "Parametry wskaźnika" asks the selected indicator's parameters with the
// program's dialog and draws it again with those the user sets.
TEST_F(CmdTargetChartTest, IndicatorParametersRowEditsTheSelectedIndicator)
{
    UILoop loop{UILoop::TimeSource::Manual};
    // Only the second editor is supplied, the one for indicator parameters. The first is left
    // empty because this test does not reach it.
    m_consumer.SetEditors({{}, &TAPointerParamsDlg::Edit});
    ASSERT_TRUE(ActiveObjectsContainer::AddPointer(TA_SMA));
    m_chart->SelectSeries(m_chart->GetSeries(false).back().GetId());
    // The script has to exist before the command runs, because Run does not return until the
    // dialog has closed. Its step acts on the open dialog: it checks the default period 20, types
    // 5 and confirms with Return.
    ModalScript script(loop, {[](Wnd& modal) {
                           EXPECT_EQ(modal.GetWindowText(), L"Parametry wskaźnika: Średnia krocząca prosta");
                           Wnd* period = modal.GetDlgItem(TAPointerParamsDlg::kFirstEditId);
                           EXPECT_EQ(period->GetWindowText(), L"20");
                           period->SetWindowText(L"5");
                           PostKey(modal, VK_RETURN);
                       }});
    EXPECT_TRUE(Run(C::kPointerParams));
    EXPECT_TRUE(script.Finished());
    // The saved indicator carries the typed 5 in place of 20, so the dialog's answer reached the
    // chart and not just the dialog.
    EXPECT_EQ(m_chart->GetState().indicators.front(), (ChartState::Indicator{TA_SMA, {5}}));
}

TEST_F(CmdTargetChartTest, TimeScaleTypeAndDefaultsToggle)
{
    Notify(C::kDayBeginEnd, CmdTargetBase::kNotifyExecute);   // no ribbon, no popup: nothing
    EXPECT_EQ(Updated(C::kDayBeginEnd).enabled, false);
    // The day limits button depends on the kind of time axis: disabled on the fresh chart, enabled
    // once the axis is linear with fixed limits.
    ActiveObjectsContainer::ChangeAxisTimeType(etatLinearFixed);
    EXPECT_EQ(Updated(C::kDayBeginEnd).enabled, true);
    EXPECT_EQ(Updated(C::kDefaultParams).check, 1);
    Run(C::kDefaultParams);
    EXPECT_EQ(Updated(C::kDefaultParams).check, 0);
    Run(C::kZoomMode);
    EXPECT_EQ(Updated(C::kZoomMode).check, 1);
    EXPECT_TRUE(Notify(C::kInterval, CmdTargetBase::kNotifyExecute));
    // Exactly one call: the interval notification reached the processor once, and the day limits
    // notification sent earlier did not touch it.
    EXPECT_EQ(m_processor->calls, 1);
}

TEST_F(CmdTargetChartTest, DisplayColoursPreviewApplyAndRestore)
{
    ActiveObjectsContainer::ChangeCbsParams(0, ChartWnd::kParamBackground, 0x112233);
    EXPECT_EQ(m_chart->GetPaintLook().back, 0x112233u) << "shown at once";
    ActiveObjectsContainer::CancelCbsParams();
    EXPECT_NE(m_chart->GetPaintLook().back, 0x112233u);
    // The same colour again, this time applied. Cancelling takes back a preview, as shown above;
    // the command below must also undo a colour that was applied.
    ActiveObjectsContainer::ChangeCbsParams(0, ChartWnd::kParamBackground, 0x112233);
    ActiveObjectsContainer::ApplyCbsParams();
    EXPECT_TRUE(Run(1337));   // "Przywróć" of the window
    EXPECT_NE(m_chart->GetPaintLook().back, 0x112233u);
}

// The series gallery shows the active series' style as its default, over
// the chart's background; the window's gallery has no background.
TEST_F(CmdTargetChartTest, SeriesStyleGalleryTakesTheSeriesStyleAndTheChartsBackground)
{
    // A preview is enough here: the gallery takes the background the chart shows now, even though
    // the colour is never applied.
    ActiveObjectsContainer::ChangeCbsParams(0, ChartWnd::kParamBackground, 0x203040);
    const auto answer = [&](unsigned gallery) {
        // The handler answers with a pointer passed through the integer result, so it is cast back
        // below. Zero turns into null, which the callers assert against before reading any field.
        LResult result = 0;
        EXPECT_TRUE(SendControlNotify(m_target, gallery, CmdTargetBase::kNotifyStyleFill, nullptr, &result));
        return reinterpret_cast<const StylePreviewGalleryHelper::SpecialStylesInfo*>(result);
    };
    const auto* series = answer(C::kSeriesStyleGallery);
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->defaultStyle, m_chart->GetSeriesStyle());
    EXPECT_EQ(series->backgroundColour, 0x203040);
    const auto* window = answer(C::kWindowStyleGallery);
    ASSERT_NE(window, nullptr);
    // -1 means that no background is given, so it cannot be mistaken for a colour such as
    // 0x203040.
    EXPECT_EQ(window->backgroundColour, -1);
    ActiveObjectsContainer::CancelCbsParams();
}

// The time-scale gallery's two-row copy: one or two items side by side,
// more in two rows.
TEST(RibbonChartsTabsTest, TheTwoRowTimeScaleGalleryIsSizedByItsItems)
{
    // An item takes 68 by 51. Up to two items stay in one row; from three on there are two rows
    // and half as many columns, rounded up. Three items need 2 columns, so 136 by 102, and five
    // need 3 columns, so 204 by 102.
    const std::pair<int, CSize> cases[] = {{1, {68, 51}}, {2, {136, 51}}, {3, {136, 102}}, {5, {204, 102}}};
    for (const auto& [count, size] : cases) {
        auto items = std::make_shared<ControlGalleryItems>(RibbonChartsTabsV4ORBIS::kTimeScaleGallery);
        for (int i = 0; i < count; ++i)
            items->AddItem(L"", i);
        EXPECT_EQ(RibbonChartsTabsV4ORBIS::CreateTwoRowGallery(items)->GetSize(), size) << count;
    }
}

TEST_F(CmdTargetChartTest, WithoutAnActiveChartNothingIsEnabledThatNeedsOne)
{
    // From here the target has no chart to ask, so each update below must answer disabled by
    // itself; an update that gives no answer fails the comparison too.
    SetActive(nullptr);
    for (const unsigned id : {C::kAddPane, C::kRemovePane, C::kRemoveSeries, C::kRecords, C::kShowAll, C::kBaseLevel})
        EXPECT_EQ(Updated(id).enabled, false) << id;
    EXPECT_TRUE(Run(C::kZoomIn));   // handled, acts on nothing
}
