/*
 * Checks where the chart places its points and which one a position hits. The fixture creates a
 * chart of 208 by 208 pixels with values from -1 to 1; each test adds series and compares the
 * rectangles and hits the chart reports.
 */
#include "platform/controls/ChartCtrl.h"
#include "platform/ui/WindowStyles.h"

#include <gtest/gtest.h>

namespace {

class ChartCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart.SetValueRange(-1.0, 1.0);
        chart.EnableToolTips(true);
        ASSERT_TRUE(chart.Create(L"", WS_VISIBLE, {0, 0, 208, 208}));
    }
    ChartSeries& Add(ChartSeries::Kind kind, std::initializer_list<double> values, const wchar_t* tip)
    {
        // The reference is returned so that a test can set further fields, such as sideBySide, on
        // the series inside the chart.
        ChartSeries& series = chart.AddSeries(kind);
        for (const double value : values)
            series.points.push_back({L"", value, tip});
        return series;
    }
    static CPoint Centre(const CRect& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

    ChartCtrl chart;
};

} // namespace

TEST_F(ChartCtrlTest, BarsStandOnTheZeroLineAndLinesWinTheHit)
{
    Add(ChartSeries::Kind::RangeBar, {0.5, -0.5}, L"bar");
    Add(ChartSeries::Kind::Line, {0.25, 0.25}, L"line");
    const int zero = chart.ValueToY(0.0);
    // The positive bar rises from the zero line and the negative one hangs from it, so they meet
    // it with opposite edges.
    EXPECT_EQ(chart.GetPointRect(0, 0).bottom, zero);
    EXPECT_EQ(chart.GetPointRect(0, 1).top, zero);
    EXPECT_EQ(chart.ValueToY(5.0), chart.ValueToY(1.0));   // clamped to the range

    // The line's vertex lies inside the first bar: the line is on top.
    const CRect vertex = chart.GetPointRect(1, 0);
    EXPECT_EQ(chart.HitTest(Centre(vertex)), (ChartCtrl::Hit{1, 0}));
    CRect area;
    EXPECT_EQ(chart.GetToolTipText(Centre(vertex), area), L"line");
    EXPECT_EQ(area, vertex);
    // The second bar lies below zero while the line stays at 0.25, so only the bar is under its
    // centre.
    EXPECT_EQ(chart.GetToolTipText(Centre(chart.GetPointRect(0, 1)), area), L"bar");
    EXPECT_EQ(chart.HitTest({1, 1}), ChartCtrl::Hit{});
    EXPECT_TRUE(chart.GetPointRect(5, 0).IsRectEmpty());
}

TEST_F(ChartCtrlTest, SideBySideBarsShareTheirCategory)
{
    Add(ChartSeries::Kind::RangeBar, {1.0}, L"").sideBySide = true;
    Add(ChartSeries::Kind::RangeBar, {1.0}, L"").sideBySide = true;
    const CRect first = chart.GetPointRect(0, 0);
    const CRect second = chart.GetPointRect(1, 0);
    EXPECT_EQ(first.right, second.left);
    // The pair fills 0.7 of the single category, which here is the whole plot; one pixel is
    // allowed for rounding.
    EXPECT_NEAR(first.Width() + second.Width(), chart.GetPlotRect().Width() * 0.7, 1.0);
}
