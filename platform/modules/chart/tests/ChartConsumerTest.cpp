/*
 * Tests ChartConsumer with real chart windows in a panel, a mocked mediator and a provider that
 * serves fixed bars. The fixture gives a test its own scratch folder and two instruments; a test
 * opens a chart, changes it, and in many cases saves it, closes it and opens the file again to
 * compare. A reopened chart is another window with possibly other series ids, so tests copy the
 * values they need beforehand and fetch the chart again through Charts(). The mediator and the
 * test root are shared by the whole process, and TearDown resets both.
 */
#include "platform/modules/chart/ChartConsumer.h"

#include "platform/core/DataRequestParams.h"
#include "platform/core/PluginBase.h"
#include "platform/core/ShowedRange.h"
#include "platform/core/StylesContainer.h"
#include "platform/core/tests/ListProvider.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/ChartFormationFrame.h"
#include "platform/modules/chart/ChartLayout.h"
#include "platform/modules/chart/ChartWnd.h"
#include "platform/modules/chart/Formation.h"
#include "platform/modules/chart/IChartLineSeries.h"
#include "platform/modules/chart/StyleChartWindow.h"
#include "platform/modules/formula/OFLFasade.h"
#include "platform/modules/indicators/ETAPointers.h"
#include "platform/modules/indicators/TAPointerFactory.h"
#include "platform/util/OFiles.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

namespace {

// A provider with a fixed daily history for every instrument: flat, but
// for BBB, whose closes swing, and CCC, years of flat days ending in a jump.
class HistoryProvider : public ListProvider {
public:
    using ListProvider::ListProvider;
    // The bars depend on the instrument's short name alone; the dates and interval asked for do
    // not limit them. Tests that care about the request look at lastRequest.
    bool GetBars(const DataRequestParams& request, std::vector<PriceBar>& bars) const override
    {
        lastRequest = request;
        // 2653 daily bars from 1 January 2016 reach 6 April 2023, enough to make bars narrower
        // than a pixel in the test panel.
        if (request.GetAsset().GetShortName() == L"CCC") {
            bars.assign(2653, PriceBar{NDateTime(2026, 12, 1), 10, 10.5, 9.5, 10, 100});
            for (std::size_t i = 0; i < bars.size(); ++i)
                bars[i].time = NDateTime(2016, 1, 1).AddMilliseconds(static_cast<std::int64_t>(i) * 86'400'000);
            // The last bar sits at 20 while the earlier closes are 10, so its height on the chart
            // differs clearly from its neighbours'.
            bars.back().open = bars.back().high = bars.back().low = bars.back().close = 20;
            return true;
        }
        bars.assign(30, PriceBar{NDateTime(2026, 12, 1), 10, 12, 9, 11, 100});
        for (std::size_t i = 0; i < bars.size(); ++i) {
            bars[i].time = NDateTime(2026, 11, 1).AddMilliseconds(static_cast<std::int64_t>(i) * 86'400'000);
            // i * 7 % 5 runs 0, 2, 4, 1, 3 and repeats, and the last term adds a slow fall: the
            // closes start 10, 11.9, 13.8, 10.7. Indicators with different periods thus give
            // different values.
            if (request.GetAsset().GetShortName() == L"BBB")
                bars[i].close = 10.0 + static_cast<double>(i * 7 % 5) - 0.1 * static_cast<double>(i);
        }
        return true;
    }
    // Mutable because GetBars is const. It holds the latest request, so check it before another
    // chart loads.
    mutable DataRequestParams lastRequest;
};

// Names just a provider and a ticker and leaves the rest of the state at its defaults, which is
// enough to write a window file for an instrument that cannot be found.
ChartState StateOf(const std::wstring& provider, const std::wstring& ticker)
{
    ChartState state;
    state.provider = provider;
    state.ticker = ticker;
    return state;
}

class ChartConsumerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_folder);
        m_provider.m_assets.emplace_back(&m_provider, L"AAA", L"SPÓŁKA AAA SA", AssetParams(1));
        m_provider.m_assets.emplace_back(&m_provider, L"BBB", L"SPÓŁKA BBB SA", AssetParams(1));
        // Only this provider name is answered; for another name the mock returns its default, a
        // null pointer.
        ON_CALL(m_mediator, GetRunningProvider(std::wstring(L"Testowy"))).WillByDefault(Return(&m_provider));
        PluginBase::Init(&m_mediator);
        ASSERT_TRUE(m_panel.Create(L"", WS_VISIBLE, {0, 0, 900, 600}));
    }
    void TearDown() override
    {
        // The windows close while the mediator is still set. The test root is cleared even if the
        // test did not set it, so that one test's folder does not reach the next.
        m_panel.DestroyWindow();
        PluginBase::NullifyAppMediator();
        OPath::SetTestRoot(L"");
        std::filesystem::remove_all(m_folder);
    }
    // An entry is null if a listed module window is not a ChartWnd.
    std::vector<ChartWnd*> Charts() const
    {
        std::vector<ChartWnd*> charts;
        m_consumer.ListAllRunningCharts([&](ModuleWndBase* chart) { charts.push_back(dynamic_cast<ChartWnd*>(chart)); });
        return charts;
    }
    std::wstring File(const char* name) const { return OPath::FromFsPath(m_folder / name); }
    // A daily chart of AAA (or another asset), made the active module window.
    ChartWnd* OpenActiveChart(std::size_t asset = 0)
    {
        // Call this with no chart open: with more than one chart afterwards it returns null and
        // the mediator reports no active window.
        auto params = std::make_shared<DataRequestParams>();
        params->SetInterval(EInterval(5));
        m_consumer.OpenNewChart(&m_panel, m_provider.m_assets[asset], params, std::make_shared<ShowedRange>(), ectCandle,
                                etatLinear);
        ChartWnd* chart = Charts().size() == 1 ? Charts()[0] : nullptr;
        ON_CALL(m_mediator, GetActiveModuleWnd()).WillByDefault(Return(chart));
        return chart;
    }
    // Saves the chart into `file`, closes it and opens the file again.
    bool SaveAndReopen(ChartWnd& chart, const std::wstring& file)
    {
        if (!m_consumer.SaveWindowToFile(chart.GetWnd(), file, 0, false))
            return false;
        // The mediator must stop handing out this chart before its window is destroyed. The
        // reopened chart is not made active, so a test that needs an active chart has to set it
        // again.
        ON_CALL(m_mediator, GetActiveModuleWnd()).WillByDefault(Return(nullptr));
        chart.GetWnd()->DestroyWindow();
        // Succeeds only if exactly one chart is open afterwards, so callers may use Charts()[0] at
        // once. The chart passed in must not be used any more.
        return m_consumer.OpenWindowFromFile(&m_panel, file, 1) && Charts().size() == 1;
    }

    // Declared first and so destroyed last; the consumer at the end goes before the panel,
    // mediator and provider it works with.
    std::filesystem::path m_folder = UniqueTestFolder("chart-consumer");
    HistoryProvider m_provider{L"Testowy", {}};
    NiceMock<MockAppMediator> m_mediator;
    Wnd m_panel;
    ChartConsumer m_consumer;
};

}   // namespace

TEST_F(ChartConsumerTest, ANewChartLoadsItsHistoryAndComesBackFromItsWindowFile)
{
    auto params = std::make_shared<DataRequestParams>();
    params->SetInterval(EInterval(5));
    // The start date lies before the provider's first bar in November, so the check on lastRequest
    // shows that the requested date itself reaches the provider.
    params->SetDateTimes(NDateTime(2026, 6, 1), NDateTime(2026, 12, 16));
    auto range = std::make_shared<ShowedRange>();
    m_consumer.OpenNewChart(&m_panel, m_provider.m_assets[0], params, range, ectBar, etatLinear);
    ASSERT_EQ(Charts().size(), 1u);
    ChartWnd* chart = Charts()[0];
    EXPECT_EQ(chart->GetWindowName(), L"Wykres AAA");
    EXPECT_EQ(chart->GetModel().Bars().size(), 30u);
    EXPECT_EQ(m_provider.lastRequest.GetAsset().GetShortName(), L"AAA");
    EXPECT_EQ(m_provider.lastRequest.GetFrom(), NDateTime(2026, 6, 1));
    EXPECT_EQ(chart->GetWnd()->GetClientRect(), m_panel.GetClientRect());

    // A second chart of the same instrument gets a name of its own.
    m_consumer.OpenNewChart(&m_panel, m_provider.m_assets[0], params, range, ectLine, etatLinear);
    ASSERT_EQ(Charts().size(), 2u);
    EXPECT_EQ(Charts()[1]->GetWindowName(), L"Wykres AAA (2)");
    // Closed before the save, so that Charts() is empty once the first chart is gone too and the
    // reopened chart is the only one listed.
    Charts()[1]->GetWnd()->DestroyWindow();

    const std::wstring file = File("chart.v4c");
    ASSERT_TRUE(m_consumer.SaveWindowToFile(chart->GetWnd(), file, 0, false));
    chart->GetWnd()->DestroyWindow();
    EXPECT_TRUE(Charts().empty());

    ASSERT_TRUE(m_consumer.OpenWindowFromFile(&m_panel, file, 1));
    ASSERT_EQ(Charts().size(), 1u);
    // The type is ectBar, the one the first chart was opened with; the second chart's ectLine must
    // not show up here.
    EXPECT_EQ(Charts()[0]->GetState().chartType, ectBar);
    EXPECT_EQ(Charts()[0]->GetAsset().GetShortName(), L"AAA");
    EXPECT_EQ(Charts()[0]->GetModel().Bars().size(), 30u);
}

TEST_F(ChartConsumerTest, TheLoadedRangeFillsThePlotUntilTheUserZooms)
{
    ChartWnd* chart = OpenActiveChart();
    ASSERT_NE(chart, nullptr);
    // The oldest bar's position as a share of the plot's width. The layout is made anew on each
    // call because the window is resized between calls.
    const auto firstBarX = [&] {
        const ChartLayout layout = ChartLayout::Make(chart->GetClientRect(), chart->GetModel());
        return chart->GetModel().XOfBar(0, layout.PlotWidth()) / layout.PlotWidth();
    };
    EXPECT_TRUE(chart->IsFittingView());
    EXPECT_LT(firstBarX(), 0.1) << "the oldest of the 30 sessions sits at the plot's left";
    // A new size fits again.
    chart->MoveWindow(0, 0, 1800, 600);
    EXPECT_LT(firstBarX(), 0.1);
    // Zooming ends the fitting. In the wider window that follows the bars keep their width, so 30
    // of them no longer reach the left tenth of the plot.
    chart->ZoomStep(false);
    EXPECT_FALSE(chart->IsFittingView());
    chart->MoveWindow(0, 0, 2400, 600);
    EXPECT_GT(firstBarX(), 0.1) << "the user's zoom stays";
    // Resetting turns fitting on again, so the oldest bar returns to the left without another
    // resize.
    chart->ResetZoom();
    EXPECT_LT(firstBarX(), 0.1);
}

TEST_F(ChartConsumerTest, AZoomedAndMovedChartComesBackAsItWasLeftAndAFittedOneStaysFitted)
{
    ChartWnd* chart = OpenActiveChart();
    ASSERT_NE(chart, nullptr);
    // Three rounds follow, each through a file of its own: a fitted chart, one zoomed and dragged
    // away from the last bar, and one zoomed but still at the last bar.
    ASSERT_TRUE(SaveAndReopen(*chart, File("fitted.v4c")));
    chart = Charts()[0];
    EXPECT_TRUE(chart->IsFittingView()) << "a fitted chart opens fitted";

    // Wider bars, dragged towards the older ones.
    chart->ZoomStep(true);
    chart->ZoomStep(true);
    // Copied, as `chart` is replaced by the reopened one before the comparison.
    const double width = chart->GetModel().BarWidth();
    Wnd& window = *chart->GetWnd();
    // A drag of 130 pixels to the right, sent as press, move and release, brings older bars into
    // view and so stops the chart from following the last one.
    window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(400, 200));
    window.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(530, 200));
    window.SendMessage(WM_LBUTTONUP, 0, MakeLParam(530, 200));
    const double edge = chart->GetModel().RightEdge();
    // Checked before saving: if the drag had not moved the chart, the comparison after reopening
    // would prove nothing.
    ASSERT_FALSE(chart->GetModel().IsFollowingLast());
    ASSERT_TRUE(SaveAndReopen(*chart, File("moved.v4c")));
    chart = Charts()[0];
    EXPECT_FALSE(chart->IsFittingView());
    EXPECT_DOUBLE_EQ(chart->GetModel().BarWidth(), width);
    EXPECT_FALSE(chart->GetModel().IsFollowingLast());
    EXPECT_NEAR(chart->GetModel().RightEdge(), edge, 1e-9);

    // Zoomed but still at the last bar: it keeps following.
    chart->ResetZoom();
    // Starts from a reset view, so the zoom is the only change and the right edge stays at the
    // last bar.
    chart->ZoomStep(false);
    const double narrower = chart->GetModel().BarWidth();
    ASSERT_TRUE(SaveAndReopen(*chart, File("zoomed.v4c")));
    chart = Charts()[0];
    EXPECT_DOUBLE_EQ(chart->GetModel().BarWidth(), narrower);
    EXPECT_TRUE(chart->GetModel().IsFollowingLast());
}

TEST_F(ChartConsumerTest, AChartShowingAnotherInstrumentTakesItsName)
{
    ChartWnd* chart = OpenActiveChart();
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->GetWindowName(), L"Wykres AAA");
    // The window name, the window's text and the ticker in the saved state are separate values,
    // and the three checks below show that they change together.
    chart->ShowAsset(m_provider.m_assets[1]);
    EXPECT_EQ(chart->GetWindowName(), L"Wykres BBB");
    EXPECT_EQ(chart->GetWindowText(), L"Wykres BBB");
    EXPECT_EQ(chart->GetState().ticker, L"BBB");
}

TEST_F(ChartConsumerTest, AnIndicatorPickedGoesOnTheActiveChartAndComesBackWithItsWindowFile)
{
    EXPECT_FALSE(ActiveObjectsContainer::AddPointer(TA_SMA));   // no chart is active
    ChartWnd* chart = OpenActiveChart();
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(ActiveObjectsContainer::GetActiveChart(), chart);
    // The count of kinds is not itself a kind, so it stands for an out-of-range value and must be
    // refused even with a chart active.
    EXPECT_FALSE(ActiveObjectsContainer::AddPointer(kTAPointersCount));
    ASSERT_TRUE(ActiveObjectsContainer::AddPointer(TA_SMA));
    ASSERT_TRUE(ActiveObjectsContainer::AddPointer(TA_RSI));
    ASSERT_EQ(chart->GetModel().LineSeries().size(), 2u);
    // The average is drawn over the prices, while the RSI needs a pane of its own.
    EXPECT_FALSE(chart->GetModel().LineSeries()[0]->HasOwnPane());
    EXPECT_TRUE(chart->GetModel().LineSeries()[1]->HasOwnPane());
    // Bar 29 is the last of the 30. The value is copied because the chart is closed before it is
    // compared again.
    const double average = chart->GetModel().LineSeries()[0]->ValueAt(29);
    EXPECT_DOUBLE_EQ(average, 11.0);   // every close of the history is 11

    const std::wstring file = File("indicators.v4c");
    ASSERT_TRUE(SaveAndReopen(*chart, file));
    const ChartModel& model = Charts()[0]->GetModel();
    ASSERT_EQ(model.LineSeries().size(), 2u);
    EXPECT_DOUBLE_EQ(model.LineSeries()[0]->ValueAt(29), average);
    // The state lists the indicators in the order they were added, so the RSI is at index 1.
    ASSERT_EQ(Charts()[0]->GetState().indicators.size(), 2u);
    EXPECT_EQ(Charts()[0]->GetState().indicators[1].kind, TA_RSI);
}

// New parameters recompute the indicator as one freshly made with them, in
// the same series (place, colours, selection), and the window file keeps them.
TEST_F(ChartConsumerTest, NewIndicatorParametersRecomputeItInPlaceAndComeBackWithItsWindowFile)
{
    // BBB is used for its swinging closes. On flat closes the bands would be the same for any
    // parameters, and the recalculation could not be seen.
    ChartWnd* chart = OpenActiveChart(1);
    ASSERT_NE(chart, nullptr);
    for (int kind : {TA_SMA, TA_BOLLINGER, TA_RSI})
        ASSERT_TRUE(chart->AddIndicator(kind, {}));
    // GetSeries lists the prices first, so the bands, added second, are at index 2. LineSeries
    // leaves the prices out and has the same bands at index 1.
    const int bollinger = chart->GetSeries(false)[2].GetId();
    // The address is kept to show later that the series object stays the same one when its
    // parameters change.
    const IChartLineSeries* series = chart->GetModel().LineSeries()[1].get();
    // A click on the upper band selects the bands.
    const ChartLayout layout = ChartLayout::Make(chart->GetClientRect(), chart->GetModel());
    // XOfBar counts from the plot's left edge, so the pane's left is added. The 2 pixels put the
    // click slightly below the band, which must still count as a hit.
    const CPoint onBand{layout.prices.left + static_cast<int>(chart->GetModel().XOfBar(25, layout.PlotWidth())),
                        static_cast<int>(std::lround(ChartFormationFrame(chart->GetModel(), chart->GetClientRect())
                                                         .ValueToY(series->LineValueAt(1, 25)))) + 2};
    chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(onBand.x, onBand.y));
    chart->SendMessage(WM_LBUTTONUP, 0, MakeLParam(onBand.x, onBand.y));
    ASSERT_EQ(chart->GetSelectedSeries()->GetId(), bollinger);
    const COLORREF colour = series->GetLineColor(1);
    // A copy, not the span: the series is recalculated in place, and a view could not be relied on
    // to keep the old values.
    const std::vector<double> before(series->LineValues(1).begin(), series->LineValues(1).end());

    // Id 0 stands for the prices. The refused call must leave the bands alone, as the following
    // checks start from their old parameters.
    EXPECT_FALSE(chart->SetIndicatorParams(0, {5})) << "the prices are no indicator";
    ASSERT_TRUE(chart->SetIndicatorParams(bollinger, {10, 3}));
    EXPECT_EQ(chart->GetModel().LineSeries()[1].get(), series);
    EXPECT_EQ(series->GetLineColor(1), colour);
    EXPECT_EQ(chart->GetSelectedSeries()->GetId(), bollinger);
    EXPECT_EQ(series->GetName(), L"BOLL(10, 3)");
    EXPECT_EQ(chart->GetIndicator(bollinger), (ChartState::Indicator{TA_BOLLINGER, {10, 3}}));

    // The reference is calculated from scratch over the same bars, so it does not depend on how
    // the chart's series updates itself.
    const auto fresh = TAPointerFactory::Create(TA_BOLLINGER, {10, 3});
    fresh->Calculate(chart->GetModel().Bars());
    // NaN is not equal to itself, so bars without a value are compared by both being NaN. Other
    // values must match exactly, since both sides run the same calculation on the same bars.
    const auto sameAsFresh = [&](const IChartLineSeries& line) {
        for (std::size_t l = 0; l < 3; ++l)
            for (std::size_t bar = 0; bar < 30; ++bar) {
                const double expected = fresh->GetValue(l, bar);
                const double value = line.LineValueAt(l, bar);
                if (!(std::isnan(expected) ? std::isnan(value) : value == expected))
                    return false;
            }
        return true;
    };
    EXPECT_TRUE(sameAsFresh(*series));
    // Guards the comparison above: if the parameters had no effect on this history, matching a
    // fresh indicator would show little.
    EXPECT_NE(series->LineValueAt(1, 29), before[29]) << "the swinging closes give other bands";

    ASSERT_TRUE(SaveAndReopen(*chart, File("params.v4c")));
    const ChartWnd& reopened = *Charts()[0];
    ASSERT_EQ(reopened.GetState().indicators.size(), 3u);
    EXPECT_EQ(reopened.GetState().indicators[1], (ChartState::Indicator{TA_BOLLINGER, {10, 3}}));
    // The reopened chart loads the same fixed bars, so the same reference still applies.
    EXPECT_TRUE(sameAsFresh(*reopened.GetModel().LineSeries()[1]));
}

// The series type acts on the selected series: an indicator takes a line,
// points, steps or a column type (never bars or candles), the prices keep
// theirs, and the window file keeps each series' type.
TEST_F(ChartConsumerTest, ASeriesTypeActsOnTheSelectedSeriesAndComesBackWithItsWindowFile)
{
    ChartWnd* chart = OpenActiveChart(1);
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->AddIndicator(TA_SMA, {}));
    ASSERT_TRUE(chart->AddIndicator(TA_RSI, {}));
    // The prices' type is remembered because it must stay the same while the indicator's type
    // changes.
    const EChartType prices = chart->GetModel().ChartType();
    const int rsi = chart->GetSeries(false)[2].GetId();
    chart->SelectSeries(rsi);
    chart->SetSelectedSeriesType(ectColumnColored);
    EXPECT_EQ(chart->GetSelectedSeriesType(), ectColumnColored);
    // The refused type does not reset the series: it keeps the coloured columns set just before.
    chart->SetSelectedSeriesType(ectCandle);
    EXPECT_EQ(chart->GetSelectedSeriesType(), ectColumnColored) << "candles are for prices only";
    EXPECT_EQ(chart->GetModel().ChartType(), prices);
    // Selecting id 0 turns back to the prices, whose type now shows up as the selected one.
    chart->SelectSeries(0);
    EXPECT_EQ(chart->GetSelectedSeriesType(), prices);

    ASSERT_TRUE(SaveAndReopen(*chart, File("types.v4c")));
    ChartWnd& reopened = *Charts()[0];
    // The ids are read again, as a reopened chart may number its series differently; the order of
    // the series is what the test relies on.
    const std::vector<SeriesObj> series = reopened.GetSeries(false);
    ASSERT_EQ(series.size(), 3u);
    reopened.SelectSeries(series[2].GetId());
    EXPECT_EQ(reopened.GetSelectedSeriesType(), ectColumnColored);
    reopened.SelectSeries(series[1].GetId());
    // The average's type was not changed, so it comes back as a plain line and has not picked up
    // the RSI's columns.
    EXPECT_EQ(reopened.GetSelectedSeriesType(), ectLine);
}

// Series ids are the chart's own and change when a chart comes back (a
// hidden series is not saved): a drawing bound to an indicator stays bound
// to it through the consumer's map of saved ids; one bound to a series that
// did not come back falls to the prices.
TEST_F(ChartConsumerTest, DrawingsStayBoundToTheirIndicatorWhoseSeriesIdChangedInTheWindowFile)
{
    ChartWnd* chart = OpenActiveChart();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->AddIndicator(TA_SMA, {5}));
    ASSERT_TRUE(chart->AddIndicator(TA_RSI, {9}));
    const std::vector<SeriesObj> series = chart->GetSeries(false);
    ASSERT_EQ(series.size(), 3u);
    const int sma = series[1].GetId();
    const int rsi = series[2].GetId();
    // Adds a two-point segment tied to the given series. The points play no part in the checks;
    // the bound id does.
    const auto addBound = [&](int seriesId) {
        auto drawing = Formation::Create(Segment);
        drawing->Points() = {{0.0, 10.0}, {1.0, 11.0}};
        drawing->BoundSeriesId(seriesId);
        chart->GetFormations().Add(std::move(drawing), false);
    };
    // The order fixes what the indices mean after reopening: 0 is the RSI's drawing, 1 the
    // average's, 2 the prices'.
    addBound(rsi);
    addBound(sma);
    addBound(0);
    // A hidden series is left out of the file, which both removes the average and makes the RSI's
    // id change.
    ASSERT_TRUE(chart->SetSeriesHidden(sma, true));

    ASSERT_TRUE(SaveAndReopen(*chart, File("bound.v4c")));
    const ChartWnd& reopened = *Charts()[0];
    const std::vector<SeriesObj> now = reopened.GetSeries(false);
    // The prices and the RSI are left, so the RSI has moved from index 2 to index 1.
    ASSERT_EQ(now.size(), 2u);
    ASSERT_EQ(reopened.GetIndicator(now[1].GetId())->kind, TA_RSI);
    // Without a changed id the drawing would stay bound correctly even if no id were translated,
    // and the test would miss its point.
    ASSERT_NE(now[1].GetId(), rsi) << "the series has another id now";
    // The consumer answers an old id with the new one. An id whose series was not saved gives 0,
    // the prices, and that is where the second drawing ends up.
    EXPECT_EQ(m_consumer.CheckUnserializationRequestChange(rsi), now[1].GetId());
    EXPECT_EQ(m_consumer.CheckUnserializationRequestChange(sma), 0) << "hidden, not saved";
    const auto drawings = reopened.GetFormations().All();
    ASSERT_EQ(drawings.size(), 3u);
    EXPECT_EQ(drawings[0]->BoundSeriesId(), now[1].GetId());
    EXPECT_EQ(drawings[1]->BoundSeriesId(), 0);
    EXPECT_EQ(drawings[2]->BoundSeriesId(), 0);
}

TEST_F(ChartConsumerTest, AUserFormulaPickedIsDrawnInItsPaneAndComesBackWithItsWindowFile)
{
    // Set before the scripts folder is asked for, so that the scripts are written below the
    // scratch folder and removed with it.
    OPath::SetTestRoot(OPath::FromFsPath(m_folder));
    const std::wstring scripts = OPath::Combine(OFLFasade::GetScriptsFolder(), L"Moje");
    ASSERT_TRUE(OFiles::CreateFolders(scripts));
    // Two plots make two lines. With closes of 11 the first is 11 - 1 = 10 and the second 11. The
    // other script only assigns a variable, so it has no line to draw.
    ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::Combine(scripts, L"Srednia.ofl"), "plot: MA(C, 5) - 1\nplot: C"));
    ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::Combine(scripts, L"Pusta.ofl"), "x = C"));
    ChartWnd* chart = OpenActiveChart();
    ASSERT_NE(chart, nullptr);
    // Scripts are named by their path below the scripts folder, with a forward slash and without
    // the extension.
    EXPECT_FALSE(ActiveObjectsContainer::AddUserIndicator(L"Moje/Pusta")) << "draws nothing";
    EXPECT_FALSE(ActiveObjectsContainer::AddUserIndicator(L"Moje/Brak")) << "no such script";
    ASSERT_TRUE(ActiveObjectsContainer::AddUserIndicator(L"Moje/Srednia"));
    // One series after three attempts: the two refused scripts left nothing behind on the chart.
    ASSERT_EQ(chart->GetModel().LineSeries().size(), 1u);
    const IChartLineSeries& formula = *chart->GetModel().LineSeries()[0];
    EXPECT_TRUE(formula.HasOwnPane());
    EXPECT_EQ(formula.GetLineCount(), 2u);
    EXPECT_DOUBLE_EQ(formula.LineValueAt(0, 29), 10.0);
    EXPECT_DOUBLE_EQ(formula.LineValueAt(1, 29), 11.0);
    EXPECT_NE(formula.GetLineColor(0), formula.GetLineColor(1));

    const std::wstring file = File("formula.v4c");
    ASSERT_TRUE(SaveAndReopen(*chart, file));
    // The state keeps the script's name, and the script file is still in the folder when the chart
    // is reopened.
    EXPECT_EQ(Charts()[0]->GetState().userIndicators, std::vector<std::wstring>{L"Moje/Srednia"});
    ASSERT_EQ(Charts()[0]->GetModel().LineSeries().size(), 1u);
    EXPECT_DOUBLE_EQ(Charts()[0]->GetModel().LineSeries()[0]->LineValueAt(0, 29), 10.0);
}

TEST_F(ChartConsumerTest, AWindowFileThatDoesNotReadOrNamesNoKnownInstrumentOpensNothing)
{
    EXPECT_FALSE(m_consumer.OpenWindowFromFile(&m_panel, File("missing.v4c"), 1));
    // The file ends in the middle of a tag. The temporary stream closes at the end of this
    // statement, so the text is on disk before the file is opened.
    std::ofstream(m_folder / "broken.v4c") << "<Settings root=\"Chart\" format=\"1\"><Node name=\"Ticker\"";
    EXPECT_FALSE(m_consumer.OpenWindowFromFile(&m_panel, File("broken.v4c"), 1));
    // The provider is known here but has no such instrument; the next case is the reverse, a known
    // ticker under a provider the mediator does not return.
    ASSERT_TRUE((StateOf(L"Testowy", L"ZZZ").SaveToFile(File("unknown.v4c"))));
    EXPECT_FALSE(m_consumer.OpenWindowFromFile(&m_panel, File("unknown.v4c"), 1));
    ASSERT_TRUE((StateOf(L"Inny", L"AAA").SaveToFile(File("provider.v4c"))));
    EXPECT_FALSE(m_consumer.OpenWindowFromFile(&m_panel, File("provider.v4c"), 1));
    EXPECT_TRUE(Charts().empty());
    // The panel is a window but not a chart, so there is nothing to save and the call must say so.
    EXPECT_FALSE(m_consumer.SaveWindowToFile(&m_panel, File("panel.v4c"), 0, false));
}

// A theme's chart style becomes the default of the charts without a named
// style, and a style the theme names but nobody has changes nothing; the
// module tells the theme which style its first chart uses.
TEST_F(ChartConsumerTest, TheThemesStyleBecomesTheChartsDefaultAndTheFirstNamedStyleIsTold)
{
    ChartWnd* chart = OpenActiveChart();
    ASSERT_NE(chart, nullptr);
    // The chart still uses the default style, which is reported as id 0.
    EXPECT_EQ(m_consumer.GetFirstNamedWindowStyleId(), 0);

    auto themed = std::make_shared<StyleChartWindow>();
    themed->SetName(L"Motyw");
    // The container is shared by the whole process, which is why the style is removed again at the
    // end of the test.
    const int id = StylesContainer::Instance().AddStyle(themed);
    m_consumer.SetModuleStyle(id);
    // The chart was opened before the theme came, so this shows that charts already open take the
    // new default too.
    EXPECT_EQ(chart->GetWindowStyle(), themed);
    EXPECT_EQ(m_consumer.DefaultStyle(), themed);
    m_consumer.SetModuleStyle(-77);
    EXPECT_EQ(chart->GetWindowStyle(), themed) << "an unknown id keeps the default the charts have";

    // Previewing and then applying gives the chart the style by name. It is the same style as the
    // default, but now its id is reported instead of 0.
    chart->PreviewStyle(ChartWnd::kWindowStyleKind, id);
    chart->ApplyPreviewStyle(ChartWnd::kWindowStyleKind);
    EXPECT_EQ(m_consumer.GetFirstNamedWindowStyleId(), id);
    // Id 0 takes the chart back to the default, so the change of colour that follows is made
    // without a named style.
    chart->PreviewStyle(ChartWnd::kWindowStyleKind, 0);
    chart->ApplyPreviewStyle(ChartWnd::kWindowStyleKind);
    // 6 is the number of StyleChartWindow::Background. Once applied, the chart no longer simply
    // follows the default, and its own look is reported under OWN_STYLE_ID.
    chart->ChangeDisplayParam(0, 6, RGB(9, 9, 9));
    chart->ApplyDisplayParams();
    EXPECT_EQ(m_consumer.GetFirstNamedWindowStyleId(), StyleBase::OWN_STYLE_ID) << "a look of its own";
    StylesContainer::Instance().RemoveStyle(themed);
}

// Bars narrower than a pixel share their pixel columns: a click on the
// column where the last bar is drawn selects the prices, though the bars
// before it in that column lie elsewhere.
TEST_F(ChartConsumerTest, AClickOnTheLastOfBarsNarrowerThanAPixelSelectsThePrices)
{
    // Added after the two instruments from SetUp, so it has index 2, the one passed to
    // OpenActiveChart.
    m_provider.m_assets.emplace_back(&m_provider, L"CCC", L"SPÓŁKA CCC SA", AssetParams(1));
    ChartWnd* chart = OpenActiveChart(2);
    ASSERT_NE(chart, nullptr);
    const ChartModel& model = chart->GetModel();
    // 2653 bars fitted into a window about 900 pixels wide leave roughly a third of a pixel for a
    // bar.
    ASSERT_LT(model.BarWidth(), 0.5);
    const ChartFormationFrame frame(model, chart->GetClientRect());
    const CRect pane = frame.PaneRect();
    const std::size_t last = model.Bars().size() - 1;
    // The cast cuts x down to a whole pixel column, which about three bars share; y is taken from
    // the last bar's close of 20, away from the others at 10.
    const CPoint onLast{pane.left + static_cast<int>(model.XOfBar(last, pane.Width())),
                        static_cast<int>(std::lround(frame.ValueToY(model.Bars()[last].close)))};
    // Makes sure the case is really met: looking up a bar by the column alone gives an earlier
    // one, whose close is drawn at another height.
    ASSERT_LT(model.BarIndexAtX(onLast.x - pane.left, pane.Width()), last) << "the column begins with an earlier bar";
    chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(onLast.x, onLast.y));
    chart->SendMessage(WM_LBUTTONUP, 0, MakeLParam(onLast.x, onLast.y));
    // Checked before the id is read, because a click that hits nothing leaves no series selected.
    ASSERT_TRUE(chart->GetSelectedSeries().has_value());
    EXPECT_EQ(chart->GetSelectedSeries()->GetId(), 0);
}
