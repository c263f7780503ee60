/*
 * Checks that indicator lines kept up to date by a chart model, trade by trade, equal those of a
 * fresh indicator run over the whole history. The model owns the bars and the series follow its
 * changes; the helper then builds the reference from each series' own type and parameters. A
 * second test covers pane placement, value range, names and colours.
 */
#include "platform/modules/chart/TAPointerLineSeries.h"

#include "platform/modules/chart/ChartModel.h"
#include "platform/modules/indicators/TAPointerFactory.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr std::int64_t kDayMs = 86'400'000;

std::vector<PriceBar> DailyBars(int count)
{
    std::vector<PriceBar> bars;
    for (int i = 0; i < count; ++i) {
        // A sine on a slow rise makes prices both climb and fall, so indicators that treat gains
        // and losses differently have both to work on.
        const double price = 100.0 + 5.0 * std::sin(i * 0.3) + 0.1 * i;
        bars.push_back({NDateTime(2026, 1, 1).AddMilliseconds(i * kDayMs), price, price + 1, price - 1,
                        price + 0.5, 100.0 + i});
    }
    return bars;
}

void ExpectSameAsFullComputation(const TAPointerLineSeries& series, const std::vector<PriceBar>& bars)
{
    const auto full = TAPointerFactory::Create(series.GetPointer().GetType(), series.GetPointer().GetParams());
    full->Calculate(bars);
    // A failed ASSERT leaves only this helper, before bars that the series lacks are read; the
    // calling test goes on.
    ASSERT_EQ(series.GetPointer().GetSize(), bars.size());
    for (std::size_t line = 0; line < full->GetLineCount(); ++line)
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const double expected = full->GetValue(line, i);
            const double got = series.LineValueAt(line, i);
            // NaN is near nothing, not even itself, so bars where the reference has no value yet
            // need a check of their own.
            if (std::isnan(expected))
                EXPECT_TRUE(std::isnan(got)) << "line " << line << " bar " << i;
            else
                EXPECT_NEAR(got, expected, 1e-9 * std::max(1.0, std::abs(expected))) << "line " << line << " bar " << i;
        }
}

}   // namespace

TEST(TAPointerLineSeriesTest, LiveTradesAndNewBarsGiveTheFullComputation)
{
    ChartModel model;
    model.SetPeriod(BarPeriod(EInterval(5), 1));
    model.SetBars(DailyBars(120));
    std::vector<std::shared_ptr<TAPointerLineSeries>> series;
    std::size_t color = 0;
    for (int kind : {TA_SMA, TA_BOLLINGER, TA_RSI, TA_MACD, TA_STOCHASTIC, TA_OBV}) {
        series.push_back(std::make_shared<TAPointerLineSeries>(TAPointerFactory::Create(kind), color));
        // Moves on by the number of lines just added, so the next series starts at a colour index
        // of its own.
        color += series.back()->GetLineCount();
        model.AddLineSeries(series.back());
    }
    // Trades inside the last day, then into three new days.
    const NDateTime last = model.Bars().back().time;
    // Forty trades two hours apart end 78 hours on, in the third new day: 120 + 3 = 123 bars. Up
    // to twelve trades hit the same bar, so recomputing it must not pile up on its earlier state.
    for (int t = 0; t < 40; ++t) {
        const double price = 101.0 + (t % 7) * 0.4 - (t % 3) * 0.5;
        ASSERT_TRUE(model.AddTrade(last.AddMilliseconds(t * 7'200'000), price, 10.0 + t));
    }
    ASSERT_EQ(model.Bars().size(), 123u);
    for (const auto& one : series) {
        SCOPED_TRACE(one->GetName());
        ExpectSameAsFullComputation(*one, model.Bars());
    }
    // A reload recomputes everything.
    model.SetBars(DailyBars(50));
    // Fifty bars are fewer than the 123 before, so values left over from the longer history would
    // show in the size check.
    ExpectSameAsFullComputation(*series[0], model.Bars());
}

TEST(TAPointerLineSeriesTest, PlacementRangeNameAndColoursFollowTheKind)
{
    const TAPointerLineSeries average(TAPointerFactory::Create(TA_SMA), 0);
    EXPECT_FALSE(average.HasOwnPane());
    EXPECT_EQ(average.GetName(), TAPointerFactory::GetDescription(TA_SMA)->shortName + L"(" +
                                     std::to_wstring(static_cast<int>(average.GetPointer().GetParams()[0])) + L")");

    TAPointerLineSeries rsi(TAPointerFactory::Create(TA_RSI), 1);
    EXPECT_TRUE(rsi.HasOwnPane());
    ChartModel model;
    model.SetBars(DailyBars(60));
    auto shared = std::make_shared<TAPointerLineSeries>(TAPointerFactory::Create(TA_RSI), 1);
    model.AddLineSeries(shared);
    // RSI is bounded by 0 and 100, and its pane must show that whole scale, not just the values
    // reached.
    const ChartModel::ValueRange range = model.PaneRange(*shared, {0, 60});
    EXPECT_DOUBLE_EQ(range.low, 0.0);
    EXPECT_DOUBLE_EQ(range.high, 100.0);

    const TAPointerLineSeries bands(TAPointerFactory::Create(TA_BOLLINGER), 0);
    ASSERT_EQ(bands.GetLineCount(), 3u);
    EXPECT_NE(bands.GetLineColor(0), bands.GetLineColor(1));
    EXPECT_NE(bands.GetLineColor(1), bands.GetLineColor(2));
    EXPECT_NE(bands.GetLineColor(0), rsi.GetLineColor(0));
}
