// A trader's drawing and the simulated market's day across a restart of the
// real program shown by Qt offscreen: a trend line drawn with the mouse on
// a one-minute chart of today's trades is drawn after the next start over
// the same bars, and the day goes on from where the market was.
#include "app/tests/OffscreenChartSupport.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/RibbonClickTestSupport.h"
#include "platform/core/Asset.h"
#include "platform/core/CurrentState.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/core/ProviderBase.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/ChartFormationFrame.h"
#include "platform/modules/chart/ChartLayout.h"
#include "platform/modules/chart/ChartWnd.h"
#include "platform/modules/chart/Formation.h"
#include "platform/qt/QtTestInput.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/util/TextHelper.h"
#include "platform/util/WarsawClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

using namespace std::chrono_literals;

namespace {

class ChartDrawingsRestartOffscreenTest : public SimulatedProgramFixture {};

ChartWnd* OnlyChart()
{
    std::vector<ChartWnd*> charts;
    GetChartConsumer()->ListAllRunningCharts(
        [&](ModuleWndBase* chart) { charts.push_back(dynamic_cast<ChartWnd*>(chart)); });
    return charts.size() == 1 ? charts.front() : nullptr;
}

// The day of the chart's instrument as its provider has it now.
struct Day {
    double open = 0.0;
    double high = 0.0;
    double low = 0.0;
    double volume = 0.0;
};

Day DayOf(const ChartWnd& chart)
{
    const Asset& asset = chart.GetAsset();
    CurrentState state;
    Day day;
    if (!asset.GetProvider() || !asset.GetProvider()->GetCurrentState(asset, state))
        return day;
    const auto number = [&](int id) { return state.Find(id) ? state.Find(id)->GetNumber() : 0.0; };
    return {number(dsiOpen), number(dsiHigh), number(dsiLow), number(dsiTotalVolume)};
}

NDateTime TodayInWarsaw()
{
    const NDateTime now = NDateTime::FromMilliseconds(WarsawClock::NowMilliseconds());
    return NDateTime(now.GetYear(), now.GetMonth(), now.GetDay());
}

// The bar a drawing's point lies on: the last one begun by its time.
const PriceBar* BarUnder(const ChartModel& model, const FormationPoint& point)
{
    const std::size_t begun = model.BarsBegunBy(NDateTime::FromMilliseconds(std::llround(point.time)));
    return begun == 0 ? nullptr : &model.Bars()[begun - 1];
}

// The x where the painter draws the middle of a bar.
double XOfBar(const ChartWnd& chart, std::size_t bar)
{
    const ChartModel& model = chart.GetModel();
    const ChartLayout layout = ChartLayout::Make(chart.GetClientRect(), model);
    return layout.prices.left + model.XOfBar(bar, layout.PlotWidth());
}

// A pixel inside a bar's column, right of its middle (so on the bar's own
// time), at `value`.
CPoint PixelIn(const ChartWnd& chart, std::size_t bar, double value)
{
    const ChartFormationFrame frame(chart.GetModel(), chart.GetClientRect());
    return {static_cast<int>(std::floor(XOfBar(chart, bar))) + 1, static_cast<int>(std::lround(frame.ValueToY(value)))};
}

}   // namespace

TEST_F(ChartDrawingsRestartOffscreenTest, ATrendLineKeepsItsBarsAndTheDayGoesOnAfterARestart)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    const NDateTime day = TodayInWarsaw();
    std::vector<FormationPoint> ends;
    std::vector<PriceBar> barsUnder;
    Day before;
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        ChartWnd* chart = OpenChartThroughWykres(ui, *run.frame, L"KRW", EInterval(3), etatTransaction);
        ASSERT_NE(chart, nullptr);
        chart->SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE);
        // Today's trades reach the chart's last bar.
        ASSERT_TRUE(ui.ProcessEventsUntil([&] { return DayOf(*chart).volume > 0.0 && chart->GetModel().Bars().size() > 4; }, 20s));
        // The wheel over the last bar widens the bars, which it keeps in view.
        for (int notch = 0; notch < 60 && chart->GetModel().BarWidth() < 6.0; ++notch) {
            const std::size_t lastBar = chart->GetModel().Bars().size() - 1;
            CPoint over{static_cast<int>(XOfBar(*chart, lastBar)), chart->GetClientRect().Height() / 2};
            chart->ClientToScreen(over);
            chart->SendMessage(WM_MOUSEWHEEL, MakeWParam(0, WHEEL_DELTA), MakeLParam(over.x, over.y));
        }
        ASSERT_GE(chart->GetModel().BarWidth(), 6.0);
        ui.ProcessEvents(300ms);

        // "Linia trendu" on "Formacje", then a drag from the low of a bar
        // before the live one to the high of the live one.
        ASSERT_TRUE(ClickRibbonTab(ui, *run.frame, L"Formacje"));
        ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 33522));
        ASSERT_EQ(GetChartConsumer()->FormationToTurnOn(), Segment);
        const std::vector<PriceBar>& bars = chart->GetModel().Bars();
        const std::size_t last = bars.size() - 1;
        ASSERT_TRUE(QtTestInput::DragTo(*chart, PixelIn(*chart, last - 3, bars[last - 3].low),
                                        PixelIn(*chart, last, bars[last].high)));
        OffscreenUI::DrainPosted(ui);
        ASSERT_EQ(chart->GetFormations().All().size(), 1u);
        ASSERT_EQ(chart->GetFormations().All()[0]->Type(), Segment);
        ends = chart->GetFormations().All()[0]->Points();
        ASSERT_EQ(ends.size(), 2u);
        // Esc puts the tool down.
        ASSERT_TRUE(QtTestInput::PressKey(*chart, VK_ESCAPE));
        EXPECT_EQ(GetChartConsumer()->FormationToTurnOn(), NoFormation);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-trend-line-before-restart.png"));

        ui.ProcessEvents(200ms);
        for (const FormationPoint& end : ends) {
            const PriceBar* bar = BarUnder(chart->GetModel(), end);
            ASSERT_NE(bar, nullptr);
            barsUnder.push_back(*bar);
        }
        before = DayOf(*chart);
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        ChartWnd* chart = OnlyChart();
        ASSERT_NE(chart, nullptr);
        if (TodayInWarsaw() != day)
            GTEST_SKIP() << "a new day began between the runs";
        // The market goes on with the day it had: its open, its range and
        // its volume so far.
        const Day after = DayOf(*chart);
        EXPECT_GE(after.volume, before.volume);
        EXPECT_DOUBLE_EQ(after.open, before.open);
        EXPECT_GE(after.high, before.high);
        EXPECT_LE(after.low, before.low);

        ASSERT_EQ(chart->GetFormations().All().size(), 1u);
        EXPECT_EQ(chart->GetFormations().All()[0]->Points(), ends);
        ui.ProcessEvents(300ms);
        const ChartModel& model = chart->GetModel();
        const ChartFormationFrame frame(model, chart->GetClientRect());
        for (std::size_t i = 0; i < ends.size(); ++i) {
            SCOPED_TRACE(i);
            // The bar the end was drawn on is there again with the trades
            // it had (and, for the live one, those that followed), and the
            // end is drawn over it.
            const PriceBar* bar = BarUnder(model, ends[i]);
            ASSERT_NE(bar, nullptr);
            EXPECT_TRUE(bar->time == barsUnder[i].time)
                << TextHelper::ToUtf8(bar->time.FormatDateTime()) << " for "
                << TextHelper::ToUtf8(barsUnder[i].time.FormatDateTime());
            EXPECT_GE(bar->high, barsUnder[i].high);
            EXPECT_LE(bar->low, barsUnder[i].low);
            const std::size_t index = static_cast<std::size_t>(bar - model.Bars().data());
            EXPECT_NEAR(frame.TimeToX(ends[i].time), XOfBar(*chart, index), model.BarWidth() / 2 + 1.0);
        }
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-trend-line-after-restart.png"));
    }
}
