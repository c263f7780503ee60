/*
 * Checks how the summary chart turns the order totals of supply and demand into bars, lines and
 * tooltips. ComputeShares is tested directly as plain arithmetic; the fixture then feeds values
 * through SetSummaryValues and reads back the series, the point rectangles and the tooltip texts.
 * Supply is passed first and drawn upwards, demand second and drawn downwards. The chart is handed
 * its settings by pointer, and one test covers a chart that has none.
 */
#include "orderssheet/OrdersSheetChartContainer.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "platform/ui/WindowStyles.h"

#include <gtest/gtest.h>

namespace {

using Values = TableDataSetOrdersSheet::SummaryValues;
using Chart = OrdersSheetChartContainer;

// Returns copies of the count, value and average points, so a test can hold them while the series
// it refers to is updated.
std::array<double, 3> PointValues(const ChartSeries& series)
{
    return {series.points[0].value, series.points[1].value, series.points[2].value};
}

class SummaryChartFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sheet window must exist before the chart is created inside it; the fatal assertion
        // stops a test from going on with no parent.
        ASSERT_TRUE(sheet.Create(L"", WS_VISIBLE, {0, 0, 600, 600}));
        ASSERT_TRUE(chart.CreateInSheet(sheet));
        chart.MoveWindow(0, 0, 128, 180);
        settings.GetTableSettings().SetPrecisions(1, 1, {2, 2});
        chart.SetSettings(&settings);
    }
    Wnd sheet;
    // Declared before the chart and so destroyed after it, because the chart is given the address
    // of this object.
    OrdersSheetSettings settings;
    Chart chart;
};

} // namespace

TEST(SummaryChartTest, SharesOfBothSides)
{
    // Only supply: its count and value shares stay 1, unscaled.
    Chart::Shares only = Chart::ComputeShares({1000.0, 4, 0, 2, 400.0, 0.0}, {});
    // With no demand, supply holds 4 of 4 orders and the whole value, hence 1. The demand side's
    // entry is at index 2 of each array, not 1.
    EXPECT_DOUBLE_EQ(only.counts[0], 1.0);
    EXPECT_DOUBLE_EQ(only.values[0], 1.0);
    EXPECT_DOUBLE_EQ(only.counts[2], 0.0);
    EXPECT_DOUBLE_EQ(only.values[2], 0.0);

    // Equal sides: halves scaled up to 0.9 each.
    Chart::Shares equal = Chart::ComputeShares({100.0, 2, 0, 2, 100.0, 0.0}, {100.0, 2, 0, 2, 100.0, 0.0});
    for (const auto& group : {equal.counts, equal.values, equal.averages})
        for (const double share : group)
            EXPECT_DOUBLE_EQ(share, 0.9);

    // Nothing on either side: no division by zero.
    Chart::Shares none = Chart::ComputeShares({}, {});
    for (const auto& group : {none.counts, none.values, none.averages})
        for (const double share : group)
            EXPECT_EQ(share, 0.0);

    // Orders without value: counts fall with the values.
    Chart::Shares worthless = Chart::ComputeShares({0.0, 3, 0, 0, 0.0, 0.0}, {0.0, 1, 0, 0, 0.0, 0.0});
    // By count alone 3 orders against 1 would give 0.75 and 0.25, but a total value of zero clears
    // all four count shares.
    EXPECT_EQ(worthless.counts, (std::array<double, 4>{}));
}

TEST_F(SummaryChartFixture, BarsRiseForSupplyAndFallForDemand)
{
    chart.SetSummaryValues({300.0, 3, 0, 1, 100.0, 0.0}, {100.0, 1, 0, 1, 100.0, 0.0});
    const ChartSeries& sell = *chart.GetSeries(0, Chart::AllOrders);
    const ChartSeries& buy = *chart.GetSeries(1, Chart::AllOrders);
    EXPECT_EQ(sell.kind, ChartSeries::Kind::RangeBar);
    EXPECT_EQ(chart.GetSeries(1, Chart::InBand)->kind, ChartSeries::Kind::Line);
    // 3 of 4 orders and 300 of 400: shares 0.75 and 0.25, scaled up to 0.9.
    EXPECT_DOUBLE_EQ(sell.points[0].value, 0.9);
    // The demand share 0.25 gets the same factor as supply, 0.9 / 0.75 = 1.2, which gives 0.3. It
    // is stored negative so that the bar hangs below the zero line.
    EXPECT_DOUBLE_EQ(buy.points[0].value, -0.3);
    EXPECT_DOUBLE_EQ(sell.points[1].value, 0.9);
    // Averages 100 each, over a largest of 100 + 100, scaled to 0.9.
    EXPECT_DOUBLE_EQ(sell.points[2].value, 0.9);
    EXPECT_DOUBLE_EQ(buy.points[2].value, -0.9);
    const CRect up = chart.GetChart().GetPointRect(0, 0);
    const CRect down = chart.GetChart().GetPointRect(1, 0);
    EXPECT_EQ(up.bottom, down.top);   // both from the zero line
    EXPECT_GT(up.Height(), down.Height());

    // A side that has nothing now keeps what it showed.
    const auto before = PointValues(buy);
    // The empty demand side must not overwrite its points with zeros.
    chart.SetSummaryValues({300.0, 3, 0, 1, 100.0, 0.0}, {});
    EXPECT_EQ(PointValues(buy), before);
}

TEST_F(SummaryChartFixture, TooltipsNameThePointAndItsNumber)
{
    chart.SetSummaryValues({300.0, 3, 0, 1, 100.0, 0.0}, {1000.0, 4, 0, 2, 250.5, 0.0});
    const OrdersSheetSummaryChartCtrl& control = chart.GetChart();
    // Asks for the tooltip at the middle of a point's rectangle, so the test follows the layout
    // instead of fixed coordinates. Series 0 and 1 are the totals of supply and demand, 2 and 3
    // their real parts.
    const auto tipAt = [&control](int series, int point) {
        const CRect rect = control.GetPointRect(series, point);
        CRect area;
        return control.GetToolTipText({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, area);
    };
    // Tooltips show the amounts passed in, not the scaled shares: 3 orders here, although the
    // bar's height is a fraction.
    EXPECT_EQ(tipAt(0, 0), L"Podaż - liczba zleceń:\n3");
    EXPECT_EQ(tipAt(1, 1), L"Wartość popytu:\n1000,00");
    EXPECT_EQ(tipAt(3, 1), L"Wartość popytu realnego:\n250,50");
    // The real average divides the real value by the priced orders within the band, 100.0 / 1.
    EXPECT_EQ(tipAt(2, 2), L"Podaż realna - średnia wartość zlecenia:\n100,00");
    CRect area;
    // A point outside the chart hits nothing and gives an empty text.
    EXPECT_EQ(control.GetToolTipText({-5, -5}, area), L"");
}

TEST(SummaryChartTest, WithoutAStyleTotalsAreRedAndBlueOnWhite)
{
    Chart chart;
    // Null settings are allowed: the fallback colours apply, and a tooltip is empty because there
    // is nothing to format its number with.
    chart.SetSettings(nullptr);
    EXPECT_EQ(chart.GetSeries(0, Chart::AllOrders)->color, RGB(255, 0, 0));
    EXPECT_EQ(chart.GetSeries(1, Chart::AllOrders)->color, RGB(0, 0, 255));
    EXPECT_EQ(chart.GetChart().GetColors().background, RGB(255, 255, 255));
    EXPECT_EQ(chart.FormatTooltip(0, Chart::AllOrders, Chart::CountPoint, 3), L"");
}
