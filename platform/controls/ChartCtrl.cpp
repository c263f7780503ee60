/*
 * Lays out, paints and hit-tests bars and lines over one value axis. No geometry is stored: each
 * position is worked out anew from the client size, the value range and the series. Painting, hit
 * testing and tooltips agree because they share BarRect and Vertex, so a layout change belongs in
 * those two. Mouse moves run through HitTest to a tooltip text, and the window's peer is told when
 * that text changes.
 */
#include "platform/controls/ChartCtrl.h"

#include "platform/ui/Graphics.h"
#include "platform/ui/IWndPeer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBorder = 1;
constexpr int kMargin = 3;

// Indices of the bar series that share a category's width, in ascending order. BarRect takes a
// series' place in this list as its column.
std::vector<int> SideBySideBars(const std::vector<ChartSeries>& series)
{
    std::vector<int> indices;
    for (int i = 0; i < static_cast<int>(series.size()); ++i)
        if (series[i].kind == ChartSeries::Kind::RangeBar && series[i].sideBySide)
            indices.push_back(i);
    return indices;
}

} // namespace

ChartSeries& ChartCtrl::AddSeries(ChartSeries::Kind kind)
{
    // The reference points into a vector, so a further AddSeries can invalidate it. Fill one
    // series before adding the next, or fetch it again with GetSeries.
    ChartSeries& series = m_series.emplace_back();
    series.kind = kind;
    return series;
}

ChartSeries* ChartCtrl::GetSeries(int index)
{
    return index >= 0 && index < GetSeriesCount() ? &m_series[index] : nullptr;
}

const ChartSeries* ChartCtrl::GetSeries(int index) const
{
    return index >= 0 && index < GetSeriesCount() ? &m_series[index] : nullptr;
}

void ChartCtrl::SetValueRange(double minimum, double maximum)
{
    // Written as a negation so that NaN is refused too. The old range then stays, which keeps
    // m_maximum above m_minimum as the clamp and the division in ValueToY need.
    if (!(maximum > minimum))
        return;
    m_minimum = minimum;
    m_maximum = maximum;
}

CRect ChartCtrl::GetPlotRect() const
{
    constexpr int inset = kBorder + kMargin;
    const CRect client = GetClientRect();
    return {inset, inset, client.right - inset, client.bottom - inset};
}

int ChartCtrl::GetCategoryCount() const
{
    // The longest series sets the count; shorter ones leave their last categories empty.
    std::size_t count = 0;
    for (const ChartSeries& series : m_series)
        count = std::max(count, series.points.size());
    return static_cast<int>(count);
}

int ChartCtrl::ValueToY(double value) const
{
    const CRect plot = GetPlotRect();
    const double clamped = std::clamp(value, m_minimum, m_maximum);
    // Pixels grow downwards, so the distance is measured from the maximum. With a range of 0 to
    // 10, a plot top of 4 and a height of 92, the value 2.5 lands at 4 + 0.75 * 92 = 73. Values
    // outside the range sit on the plot's edge.
    return plot.top + static_cast<int>(std::lround((m_maximum - clamped) / (m_maximum - m_minimum) * plot.Height()));
}

CPoint ChartCtrl::Vertex(int series, int point) const
{
    const CRect plot = GetPlotRect();
    const double slot = static_cast<double>(plot.Width()) / std::max(1, GetCategoryCount());
    // The added half puts the vertex in the middle of its category: with a plot left of 4 and
    // slots of 48, point 1 stands at 4 + 72 = 76.
    const int x = plot.left + static_cast<int>(std::lround(slot * (point + 0.5)));
    return {x, ValueToY(m_series[series].points[point].value)};
}

CRect ChartCtrl::BarRect(const ChartSeries& series, int seriesIndex, int point) const
{
    const CRect plot = GetPlotRect();
    const double slot = static_cast<double>(plot.Width()) / std::max(1, GetCategoryCount());
    double width = slot * series.barWidth;
    // The bar is centred in its slot. A slot of 48 and a barWidth of 0.7 give a width of 33.6,
    // with 7.2 free on either side.
    double left = plot.left + slot * point + (slot - width) / 2;
    if (series.sideBySide) {
        const std::vector<int> bars = SideBySideBars(m_series);
        // The shared width is split evenly: two series in 33.6 get 16.8 each, and the second
        // starts 16.8 further right. seriesIndex must be the index of this same series, or its
        // column is not found.
        const auto place = std::find(bars.begin(), bars.end(), seriesIndex) - bars.begin();
        width /= static_cast<double>(bars.size());
        left += width * static_cast<double>(place);
    }
    // Zero is clamped like any value, so with a range of 5 to 10 the bars rise from the plot's
    // bottom. Negative values reach below the zero line, hence the min and max that keep top above
    // bottom.
    const int zero = ValueToY(0.0);
    const int end = ValueToY(series.points[point].value);
    // Both edges are rounded from the exact position, not the width by itself, so that
    // neighbouring bars do not drift apart.
    return {static_cast<int>(std::lround(left)), std::min(zero, end), static_cast<int>(std::lround(left + width)),
            std::max(zero, end)};
}

CRect ChartCtrl::GetPointRect(int series, int point) const
{
    const ChartSeries* found = GetSeries(series);
    if (!found || point < 0 || point >= static_cast<int>(found->points.size()))
        return {};
    if (found->kind == ChartSeries::Kind::RangeBar)
        return BarRect(*found, series, point);
    const CPoint vertex = Vertex(series, point);
    // The right and bottom edges are exclusive; the extra 1 makes a square of 9 pixels centred on
    // the vertex.
    return {vertex.x - kLineHitRadius, vertex.y - kLineHitRadius, vertex.x + kLineHitRadius + 1,
            vertex.y + kLineHitRadius + 1};
}

ChartCtrl::Hit ChartCtrl::HitTest(CPoint point) const
{
    // The reverse of the painting order: lines before bars, and the last series first, so the hit
    // goes to what is drawn on top. Within a series the lowest point index wins.
    for (const ChartSeries::Kind kind : {ChartSeries::Kind::Line, ChartSeries::Kind::RangeBar})
        for (int s = GetSeriesCount() - 1; s >= 0; --s) {
            if (m_series[s].kind != kind)
                continue;
            for (int p = 0; p < static_cast<int>(m_series[s].points.size()); ++p)
                if (GetPointRect(s, p).PtInRect(point))
                    return {s, p};
        }
    return {};
}

std::wstring ChartCtrl::GetToolTipText(CPoint point, CRect& area) const
{
    if (!m_toolTips)
        return {};
    const Hit hit = HitTest(point);
    if (hit.series < 0)
        return {};
    // The area is written only on a hit; the early returns leave the caller's rectangle as it was.
    area = GetPointRect(hit.series, hit.point);
    return m_series[hit.series].points[hit.point].tooltip;
}

bool ChartCtrl::OnEraseBkgnd(Graphics& graphics)
{
    graphics.FillSolidRect(GetClientRect(), m_colors.background);
    return true;
}

void ChartCtrl::OnPaint(Graphics& graphics)
{
    const CRect client = GetClientRect();
    graphics.DrawRectangle(client, Pen{Pen::Solid, kBorder, m_colors.border});
    const CRect plot = GetPlotRect();
    // A window smaller than its insets has a plot of no or negative size, and then shows just the
    // border.
    if (plot.Width() <= 0 || plot.Height() <= 0)
        return;
    graphics.Save();
    // Vertices can lie right on the plot's edge, where thick lines and markers would spill over
    // into the margin. The clip holds until Restore, so no return may come between.
    graphics.IntersectClipRect(plot);
    const Pen grid{Pen::Solid, 1, m_colors.grid};
    graphics.DrawRectangle(plot, grid);
    if (m_axesVisible) {
        const int zero = ValueToY(0.0);
        graphics.DrawLine({plot.left, zero}, {plot.right, zero}, grid);
    }
    PaintBars(graphics);
    PaintLines(graphics);
    graphics.Restore();
}

void ChartCtrl::PaintBars(Graphics& graphics) const
{
    for (int s = 0; s < GetSeriesCount(); ++s) {
        if (m_series[s].kind != ChartSeries::Kind::RangeBar)
            continue;
        for (int p = 0; p < static_cast<int>(m_series[s].points.size()); ++p) {
            const CRect bar = BarRect(m_series[s], s, p);
            if (bar.Height() > 0)
                graphics.FillSolidRect(bar, m_series[s].color);
        }
    }
}

void ChartCtrl::PaintLines(Graphics& graphics) const
{
    for (int s = 0; s < GetSeriesCount(); ++s) {
        const ChartSeries& series = m_series[s];
        if (series.kind != ChartSeries::Kind::Line || series.points.empty())
            continue;
        std::vector<CPoint> vertices;
        for (int p = 0; p < static_cast<int>(series.points.size()); ++p)
            vertices.push_back(Vertex(s, p));
        const Pen pen{Pen::Solid, 2, series.color};
        graphics.DrawPolyline(vertices, pen);
        if (series.markersVisible)
            for (const CPoint& vertex : vertices)
                graphics.FillSolidRect({vertex.x - 2, vertex.y - 2, vertex.x + 3, vertex.y + 3}, series.color);
    }
}

void ChartCtrl::OnMouseMove(unsigned flags, CPoint point)
{
    m_hover = HitTest(point);
    CRect area;
    std::wstring tip = GetToolTipText(point, area);
    // Texts are compared, not hits: moving between two points with equal tooltips reports nothing,
    // while moving off a point changes the text to empty and is reported.
    if (tip != m_hoverTip && GetClientRect().PtInRect(point)) {
        // Stored before the peer is told, so that GetHoverToolTip already gives the new text
        // during that call.
        m_hoverTip = std::move(tip);
        if (GetPeer())
            GetPeer()->ToolTipChanged(point);
    }
    Wnd::OnMouseMove(flags, point);
}

void ChartCtrl::OnMouseLeave()
{
    m_hover = {};
    // With the text forgotten, coming back to the same point counts as a change again.
    m_hoverTip.clear();
    Wnd::OnMouseLeave();
}
