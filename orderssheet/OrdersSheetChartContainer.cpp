/*
 * Shows how the sell and buy sides compare, as a chart in a fixed-width child window.
 * CreateInSheet makes the windows and SetSettings adds the four series on its first call.
 * SetSummaryValues then turns both sides' totals into shares, and SetSeriesPoints writes them into
 * the series with tooltips that carry the real numbers. Drops and messages are passed to the sheet
 * stored in m_sheet.
 */
#include "orderssheet/OrdersSheetChartContainer.h"

#include "orderssheet/OSSheetPaneInput.h"
#include "orderssheet/OSSummaryStyle.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/WindowStyles.h"
#include "platform/util/Number2String.h"
#include "platform/util/PolishNumber.h"

#include <algorithm>

namespace {

// Two kinds times two sides; GetSeries gives out nothing until this many exist.
constexpr int kSeriesCount = 4;
constexpr int kPriceKind = 1;

// A zero whole yields 0, so a side without orders has an average of 0 instead of a division by
// zero.
double Ratio(double part, double whole) { return whole == 0.0 ? 0.0 : part / whole; }

// The tooltip texts by side, kind and point.
constexpr const wchar_t* kToolTips[2][2][3] = {
    {{L"Podaż - liczba zleceń:\n", L"Wartość podaży:\n", L"Podaż - średnia wartość zlecenia:\n"},
     {L"Podaż realna - liczba zleceń:\n", L"Wartość podaży realnej:\n",
      L"Podaż realna - średnia wartość zlecenia:\n"}},
    {{L"Popyt - liczba zleceń:\n", L"Wartość popytu:\n", L"Popyt - średnia wartość zlecenia:\n"},
     {L"Popyt realny - liczba zleceń:\n", L"Wartość popytu realnego:\n",
      L"Popyt realny - średnia wartość zlecenia:\n"}},
};

} // namespace

bool OrdersSheetChartContainer::CreateInSheet(Wnd& sheet)
{
    if (!Create(L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, {}, &sheet, kWindowId))
        return false;
    if (!m_chart.Create(L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, {0, 0, kChartWidth, GetClientRect().Height()},
                        this, kChartId)) {
        // Removes the container too, so a failure leaves no empty window in the sheet.
        DestroyWindow();
        return false;
    }
    // Set before the drop target is registered, because a dropped object is forwarded to this
    // sheet.
    m_sheet = &sheet;
    m_dropTarget.Register(*this, *this);
    // While no series have been added, this does no more than ask for a repaint and a tooltip
    // refresh.
    SetSummaryValues({}, {});
    return true;
}

void OrdersSheetChartContainer::SetSettings(const OrdersSheetSettings* settings)
{
    // Kept as a pointer, not copied: the settings must outlive their use here. It is set before
    // AddSeries, which reads the colours through it.
    m_settings = settings;
    m_chart.SetSettings(settings);
    if (m_chart.GetSeriesCount() == 0)
        AddSeries();
    m_chart.ApplyLayout();
}

void OrdersSheetChartContainer::AddSeries()
{
    // The order of creation fixes the indexes that GetSeries relies on: 0 sell and 1 buy for all
    // orders, then 2 sell and 3 buy for those in the band.
    for (const Kind kind : {AllOrders, InBand})
        for (int side = 0; side < 2; ++side) {
            ChartSeries& series =
                m_chart.AddSeries(kind == AllOrders ? ChartSeries::Kind::RangeBar : ChartSeries::Kind::Line);
            series.barWidth = 0.7;
            series.sideBySide = false;
            series.markersVisible = false;
            // One point each for the count, the value and the average, in the order in which
            // SetSeriesPoints fills them.
            for (const wchar_t* argument : {L"0", L"1", L"2"})
                series.points.push_back({argument, 0.0, {}});
        }
    // A second loop, because GetSeries returns null until all four series exist and the colours
    // would be skipped in the first.
    for (const Kind kind : {AllOrders, InBand})
        for (int side = 0; side < 2; ++side)
            ApplySeriesColor(side, kind);
}

ChartSeries* OrdersSheetChartContainer::GetSeries(int side, Kind kind)
{
    if (m_chart.GetSeriesCount() < kSeriesCount || side < 0 || side > 1)
        return nullptr;
    // Side 1 in the band, for example, is series 2 + 1 = 3.
    return m_chart.GetSeries(kind == AllOrders ? side : 2 + side);
}

void OrdersSheetChartContainer::ApplySeriesColor(int side, Kind kind)
{
    ChartSeries* series = GetSeries(side, kind);
    if (!series)
        return;
    // Indexed by side and then kind, so the order within each row must match the numeric values of
    // Kind: total first, in-band second.
    static constexpr int kParameters[2][2] = {{OSSummaryColor::ChartSellTotalVal, OSSummaryColor::ChartSellRealVal},
                                              {OSSummaryColor::ChartBuyTotalVal, OSSummaryColor::ChartBuyRealVal}};
    series->color = SummaryStyleColor(m_settings, kParameters[side][kind], side == 0 ? RGB(255, 0, 0) : RGB(0, 0, 255));
}

// Enlarges small shares until the largest reaches the limit and keeps their proportions; larger
// ones are not reduced. With a limit of 0.8, the shares 0.4, 0.2, 0.1 and 0 are doubled to 0.8,
// 0.4, 0.2 and 0. Four zeros return early, which avoids dividing by zero.
void OrdersSheetChartContainer::ScaleToLimit(std::array<double, 4>& shares, double limit)
{
    const double largest = *std::max_element(shares.begin(), shares.end());
    if (largest >= limit || largest == 0.0)
        return;
    for (double& share : shares)
        share *= limit / largest;
}

// Each array runs sell, sell in band, buy, buy in band. Take sell with 30 orders worth 6000, 10 of
// them in band worth 3000, and buy with 10 worth 2000, 5 in band worth 500. Before scaling, the
// counts are 0.75, 0.25, 0.25, 0.125 and the values 0.75, 0.375, 0.25, 0.0625. The averages 200,
// 300, 200, 100 are divided by 300 + 200 and give 0.4, 0.6, 0.4, 0.2.
OrdersSheetChartContainer::Shares OrdersSheetChartContainer::ComputeShares(
    const TableDataSetOrdersSheet::SummaryValues& sell, const TableDataSetOrdersSheet::SummaryValues& buy)
{
    const double a0 = Ratio(sell.totalValue, sell.orderCount);
    const double ar0 = Ratio(sell.inBandValue, sell.inBandCount);
    const double a1 = Ratio(buy.totalValue, buy.orderCount);
    const double ar1 = Ratio(buy.inBandValue, buy.inBandCount);

    Shares shares;
    double v0 = sell.totalValue, vr0 = sell.inBandValue, v1 = buy.totalValue, vr1 = buy.inBandValue;
    const double t = static_cast<double>(sell.orderCount) + buy.orderCount;
    // With no orders the values are zeroed as well, so the total below is 0 and both arrays stay
    // empty.
    if (t == 0.0)
        v0 = vr0 = v1 = vr1 = 0.0;
    else
        shares.counts = {sell.orderCount / t, sell.inBandCount / t, buy.orderCount / t, buy.inBandCount / t};
    const double w = v0 + v1;
    if (w == 0.0)
        shares.counts = {};
    else
        shares.values = {v0 / w, vr0 / w, v1 / w, vr1 / w};
    // An in-band average can exceed the overall one, so the larger of each side is taken; the two
    // tallest average bars then add up to 1 before scaling.
    const double m = std::max(a0, ar0) + std::max(a1, ar1);
    if (m != 0.0)
        shares.averages = {a0 / m, ar0 / m, a1 / m, ar1 / m};
    ScaleToLimit(shares.counts, kScaleLimit);
    ScaleToLimit(shares.values, kScaleLimit);
    ScaleToLimit(shares.averages, kScaleLimit);
    return shares;
}

void OrdersSheetChartContainer::SetSummaryValues(const TableDataSetOrdersSheet::SummaryValues& sell,
                                                 const TableDataSetOrdersSheet::SummaryValues& buy)
{
    const Shares shares = ComputeShares(sell, buy);
    // Collects one series' three points across the arrays: index 0 is sell, 1 sell in band, 2 buy,
    // 3 buy in band.
    const auto pick = [&shares](std::size_t i) {
        return std::array<double, 3>{shares.counts[i], shares.values[i], shares.averages[i]};
    };
    SetSeriesPoints(AllOrders, pick(0), 0, sell);
    SetSeriesPoints(AllOrders, pick(2), 1, buy);
    SetSeriesPoints(InBand, pick(1), 0, sell);
    SetSeriesPoints(InBand, pick(3), 1, buy);
    // The values can be set before the chart window exists; the points are stored and the repaint
    // is skipped.
    if (m_chart.GetSafeHwnd() != WndHandle{}) {
        m_chart.Invalidate(true);
        m_chart.RefreshToolTipSoon();
    }
}

void OrdersSheetChartContainer::SetSeriesPoints(Kind kind, const std::array<double, 3>& shares, int side,
                                                const TableDataSetOrdersSheet::SummaryValues& summary)
{
    ChartSeries* series = GetSeries(side, kind);
    if (!series)
        return;
    ApplySeriesColor(side, kind);
    const double count = kind == AllOrders ? summary.orderCount : summary.inBandCount;
    const double value = kind == AllOrders ? summary.totalValue : summary.inBandValue;
    const std::array<double, 3> own = {count, value, Ratio(value, count)};
    if (own[0] == 0.0 && own[1] == 0.0 && own[2] == 0.0)
        return;
    // Sell points are positive and buy points negative, so the sides extend in opposite directions
    // from zero. A buy share of 0.25 is stored as -0.25, while its tooltip shows the unsigned real
    // number.
    const double sign = side == 0 ? 1.0 : -1.0;
    for (int p = 0; p < 3; ++p) {
        series->points[p].value = shares[p] * sign;
        series->points[p].tooltip = FormatTooltip(side, kind, static_cast<PointIndex>(p), own[p]);
    }
}

std::wstring OrdersSheetChartContainer::FormatTooltip(int side, Kind kind, PointIndex point, double number) const
{
    // Without settings there are no precisions to format with, so the text stays empty. The side
    // is checked because it indexes kToolTips below.
    if (!m_settings || side < 0 || side > 1)
        return {};
    const auto precisions =
        m_settings->GetTableSettings().GetPrecisions(kPriceKind, OrdersSheetTableSettings::kOrdersMode);
    std::wstring text;
    // Counts have no decimals, values use both precisions of the pair and averages just the first.
    if (point == CountPoint)
        text = Number2String::Format(number, 0);
    else if (point == ValuePoint)
        text = Number2String(L"%s", number, precisions.second, precisions.first).GetText();
    else
        text = Number2String::Format(number, precisions.first);
    return kToolTips[side][kind][point] + PolishNumber::FromPointText(std::move(text));
}

void OrdersSheetChartContainer::RedrawChart()
{
    m_chart.ApplyColors();
    if (m_settings && m_chart.GetSeriesCount() >= kSeriesCount)
        for (const Kind kind : {AllOrders, InBand})
            for (int side = 0; side < 2; ++side)
                ApplySeriesColor(side, kind);
    // Two separate repaints: the container is created with WS_CLIPCHILDREN, so painting it leaves
    // out the chart's area.
    if (GetSafeHwnd() != WndHandle{})
        Invalidate(true);
    if (m_chart.GetSafeHwnd() != WndHandle{})
        m_chart.Invalidate(true);
}

void OrdersSheetChartContainer::OnSize(unsigned type, int cx, int cy)
{
    Wnd::OnSize(type, cx, cy);
    // The container can be sized before its chart exists, hence the handle check. The chart's
    // width stays fixed and its height follows the container.
    if (m_chart.GetSafeHwnd() != WndHandle{})
        m_chart.MoveWindow(0, 0, kChartWidth, cy);
}

bool OrdersSheetChartContainer::OnEraseBkgnd(Graphics& graphics)
{
    graphics.FillSolidRect(GetClientRect(), SummaryStyleColor(m_settings, OSSummaryColor::PanelBkg, RGB(100, 100, 100)));
    // True tells Windows that the background is done, so it is not erased a second time.
    return true;
}

bool OrdersSheetChartContainer::ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint point)
{
    // Ownership of the object passes on with the call.
    return ForwardDropToSheet(m_sheet, std::move(object), point);
}

bool OrdersSheetChartContainer::PreTranslateMessage(Msg& message)
{
    KeepSheetFrameActive(message, m_sheet);
    // The base class still handles the message after the sheet's frame has been dealt with.
    return Wnd::PreTranslateMessage(message);
}
