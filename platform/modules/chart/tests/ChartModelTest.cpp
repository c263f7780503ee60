/*
 * Checks how the chart model moves its view, takes in live trades and works out value ranges,
 * without drawing anything. Each test fills a model with generated days or trade by trade, then
 * reads back the visible range, the bars or a low and high. Line series added to the model either
 * note which bars they were told had changed or offer their values as one span. Ranges are
 * half-open bar indices, so {0, 10} covers bars 0 to 9.
 */
#include "platform/modules/chart/ChartModel.h"
#include "platform/modules/chart/IChartLineSeries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Bar i opens at 100 + i with its high 2 above and its low 2 below, so ranges can be worked out by
// hand: ten bars span 100 - 2 = 98 to 109 + 2 = 111. Bar 0 starts at millisecond 0.
std::vector<PriceBar> DailyBars(int count)
{
    std::vector<PriceBar> bars;
    for (int i = 0; i < count; ++i) {
        const double price = 100.0 + i;
        bars.push_back({NDateTime::FromMilliseconds(i * 86'400'000LL), price, price + 2, price - 2, price + 1, 10.0});
    }
    return bars;
}

// Records what the model tells a line series.
class RecordingSeries : public IChartLineSeries {
public:
    std::wstring GetName() const override { return L"test"; }
    COLORREF GetColor() const override { return 0; }
    bool HasOwnPane() const override { return ownPane; }
    void OnBarsChanged(std::span<const PriceBar> bars, std::size_t firstChanged) override
    {
        count = bars.size();
        lastFirstChanged = firstChanged;
    }
    // Odd bars lie far above the prices and even bars are gaps, so a range reaches 1000 only if it
    // reads this series and skips NaN.
    double ValueAt(std::size_t bar) const override { return bar % 2 ? 1000.0 : std::numeric_limits<double>::quiet_NaN(); }

    bool ownPane = false;
    std::size_t count = 0;
    // Starts at an index no test expects, so a series that was never told of a change stands out.
    std::size_t lastFirstChanged = 99;
};

// Keeps its values together, fewer than the bars: the later bars have none.
class KeptSeries : public RecordingSeries {
public:
    // A gap at every bar, so whatever a range takes from this series must have come from
    // LineValues.
    double ValueAt(std::size_t) const override { return std::numeric_limits<double>::quiet_NaN(); }
    std::span<const double> LineValues(std::size_t) const override { return values; }

    std::vector<double> values{std::numeric_limits<double>::quiet_NaN(), 50.0, 300.0, 105.0};
};

}   // namespace

TEST(ChartModelTest, FollowsTheLastBarUntilPannedAndZoomKeepsTheBarUnderTheMouse)
{
    ChartModel model;
    model.SetBars(DailyBars(1000));
    const int width = 700;   // 100 bars of 7 pixels
    auto range = model.VisibleRange(width);
    EXPECT_EQ(range.last, 1000u);
    // The right edge lies at 1000 + 3 = 1003 and 100 bars fit, hence 1003 - 100.
    EXPECT_EQ(range.first, 903u);   // three empty bars on the right

    // The right edge goes from 1003 to 993, behind the newest bar, which ends the following.
    model.Pan(70.0);   // ten bars to the past
    EXPECT_FALSE(model.IsFollowingLast());
    range = model.VisibleRange(width);
    EXPECT_EQ(range.last, 993u);

    const double x = 350.0;
    const double before = model.BarAtX(x, width);
    model.Zoom(2.0, x, width);
    EXPECT_NEAR(model.BarAtX(x, width), before, 1e-9);
    EXPECT_DOUBLE_EQ(model.BarWidth(), 14.0);

    // Panning far away stops with bars still in view, on both sides.
    model.Pan(1e9);
    EXPECT_FALSE(model.VisibleRange(width).IsEmpty());
    model.Pan(-1e9);
    EXPECT_TRUE(model.IsFollowingLast());

    model.Zoom(1e-9, x, width);
    EXPECT_DOUBLE_EQ(model.BarWidth(), ChartModel::kMinBarWidth);
    model.ResetView();
    EXPECT_DOUBLE_EQ(model.BarWidth(), ChartModel::kDefaultBarWidth);
}

TEST(ChartModelTest, TradesMoveTheLastBarOrOpenANewOneAndTellTheLineSeries)
{
    ChartModel model;
    model.SetPeriod(BarPeriod(EInterval(5), 1));
    model.SetBars(DailyBars(3));
    auto series = std::make_shared<RecordingSeries>();
    model.AddLineSeries(series);
    EXPECT_EQ(series->count, 3u);

    const NDateTime lastDay = model.Bars().back().time;
    // An hour into the last day the trade joins bar 2, lifting its high from 104 to 110 and its
    // volume from 10 to 15.
    EXPECT_TRUE(model.AddTrade(lastDay.AddMilliseconds(3'600'000), 110.0, 5.0));
    EXPECT_EQ(model.Bars().size(), 3u);
    EXPECT_DOUBLE_EQ(model.Bars().back().high, 110.0);
    EXPECT_DOUBLE_EQ(model.Bars().back().volume, 15.0);
    EXPECT_EQ(series->lastFirstChanged, 2u);

    EXPECT_TRUE(model.AddTrade(lastDay.AddMilliseconds(86'400'000 + 1), 111.0, 1.0));
    EXPECT_EQ(model.Bars().size(), 4u);
    EXPECT_EQ(series->lastFirstChanged, 3u);
    // Time 0 belongs to the first bar, older than the last one, so the trade is refused.
    EXPECT_FALSE(model.AddTrade(NDateTime::FromMilliseconds(0), 1.0, 1.0));
}

// A chart fed live trades for long keeps at most kMaxBars, the newest; a view
// scrolled back stays on the bars it showed, and the line series start over.
TEST(ChartModelTest, LiveTradesKeepAtMostTheBarsAChartCanShow)
{
    ChartModel model;
    model.SetPeriod(BarPeriod(EInterval(3), 1));
    auto series = std::make_shared<RecordingSeries>();
    model.AddLineSeries(series);
    const NDateTime start = NDateTime::FromMilliseconds(1'699'999'980'000);   // on a minute
    std::size_t added = 0;
    const auto trade = [&] {
        // The counter also places the trades a minute apart, so each opens a bar of its own.
        ASSERT_TRUE(model.AddTrade(start.AddMilliseconds(static_cast<long long>(added) * 60'000), 100.0 + added % 7, 1.0));
        ++added;
    };
    while (added < ChartModel::kMaxBars)
        trade();
    EXPECT_EQ(model.Bars().size(), ChartModel::kMaxBars);
    // Scrolled back 100 bars from the end.
    model.Pan(100 * model.BarWidth());
    const std::size_t shownBefore = model.BarAtPosition(model.RightEdge());
    const NDateTime shownTime = model.Bars()[shownBefore].time;
    // One bar too many cuts the history to nine tenths, leaving room for kMaxBars / 10 more before
    // the next cut.
    trade();
    EXPECT_EQ(model.Bars().size(), ChartModel::kMaxBars - ChartModel::kMaxBars / 10);
    EXPECT_EQ(model.Bars().back().time, start.AddMilliseconds(static_cast<long long>(added - 1) * 60'000));
    // The cut shifts the indices, so the view is compared by the bar's time and not by
    // shownBefore.
    EXPECT_EQ(model.Bars()[model.BarAtPosition(model.RightEdge())].time, shownTime);
    EXPECT_EQ(series->lastFirstChanged, 0u);
    for (int i = 0; i < 1000; ++i)
        trade();
    EXPECT_LE(model.Bars().size(), ChartModel::kMaxBars);
}

TEST(ChartModelTest, PriceRangeTakesOverlaysButNotOwnPanes)
{
    ChartModel model;
    model.SetBars(DailyBars(10));
    const ChartModel::Range all{0, 10};
    EXPECT_DOUBLE_EQ(model.PriceRange(all).low, 98.0);
    EXPECT_DOUBLE_EQ(model.PriceRange(all).high, 111.0);
    auto pane = std::make_shared<RecordingSeries>();
    pane->ownPane = true;
    model.AddLineSeries(pane);
    EXPECT_DOUBLE_EQ(model.PriceRange(all).high, 111.0);
    EXPECT_DOUBLE_EQ(model.PaneRange(*pane, all).high, 1000.0);
    model.AddLineSeries(std::make_shared<RecordingSeries>());
    EXPECT_DOUBLE_EQ(model.PriceRange(all).high, 1000.0);
    EXPECT_TRUE(model.PriceRange({}).low == 0.0 && model.PriceRange({}).high == 0.0);
}

TEST(ChartModelTest, RangesReadKeptValuesUpToTheirEnd)
{
    ChartModel model;
    model.SetBars(DailyBars(10));
    auto overlay = std::make_shared<KeptSeries>();
    model.AddLineSeries(overlay);
    EXPECT_DOUBLE_EQ(model.PriceRange({0, 10}).low, 50.0);
    EXPECT_DOUBLE_EQ(model.PriceRange({0, 10}).high, 300.0);
    // The one value in this range is 105 at bar 3, so the low is that bar's own, 103 - 2.
    EXPECT_DOUBLE_EQ(model.PriceRange({3, 10}).low, 101.0);   // bars only past the values
    EXPECT_DOUBLE_EQ(model.PriceRange({5, 10}).high, 111.0);
    overlay->ownPane = true;
    EXPECT_DOUBLE_EQ(model.PaneRange(*overlay, {2, 9}).low, 105.0);
    EXPECT_DOUBLE_EQ(model.PaneRange(*overlay, {2, 9}).high, 300.0);
    // The values end at bar 3; a range without any gives 0 to 0, not NaN.
    const ChartModel::ValueRange none = model.PaneRange(*overlay, {5, 9});
    EXPECT_TRUE(none.low == 0.0 && none.high == 0.0);
}
