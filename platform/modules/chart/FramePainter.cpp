/*
 * Draws one frame of a chart onto a Graphics, taking most positions from the shared FrameBasis and
 * adding what depends on looks, the mouse and selection. Paint sets the order, since later parts
 * cover earlier ones: backgrounds, grids, bars, overlays, panes, labels, and the ruler and
 * crosshair on top. Views are numbered throughout, 0 for prices with volume and 1 upwards for the
 * lower panes, and LookOf finds the look of each. The helpers share the current frame, the look
 * for line colours and the font set on the Graphics, so a method that changes the font for its
 * pane puts the axis font back.
 */
#include "platform/modules/chart/FramePainter.h"

#include "platform/modules/chart/ChartScale.h"
#include "platform/modules/chart/FormationSymbolsContainer.h"
#include "platform/modules/chart/IChartLineSeries.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

namespace {

// The series under the mouse is underlaid with a wider line; a selected
// one carries small squares.
constexpr int kHighlightWidth = 4;
// Reaches two pixels either side of the point, which makes a square of 5 by 5.
constexpr int kMarkerHalf = 2;
// The least distance in pixels from one marker to the next.
constexpr int kMarkerSpacing = 40;
// Between two columns of the records panel.
constexpr int kRecordsColumnGap = 8;
// Between the title and the header values, and between the values.
constexpr int kHeaderGap = 12;
// The header band of the default font; a larger one takes its line height.
constexpr int kMinTitleBand = 16;

}   // namespace

// The layout, scales and columns are taken from m_basis, so it has to be initialised before them.
// The basis may come from the model's cache, in which case nothing is worked out again here.
FramePainter::FramePainter(Graphics& graphics, const CRect& client, const ChartModel& model,
                           const ChartPainter::Look& look, const ChartPainter::PaneLooks& paneLooks)
    : g(graphics), m_client(client), m_model(model), m_look(look), m_paneLooks(paneLooks),
      m_basis(FrameBasis::Of(client, model)),
      m_layout(m_basis->layout), m_width(m_basis->width), m_range(m_basis->range), m_prices(m_basis->prices),
      m_volume(m_basis->volume), m_columns(m_basis->columns)
{
}

void FramePainter::Paint(const ChartPainter::Frame& frame)
{
    // Set before anything is drawn: the line colours, column bodies, highlighting and alert marks
    // are all read through this pointer.
    m_frame = &frame;
    g.FillSolidRect(m_client, m_look.back);
    // Goes over the general background, so that views with a look of their own replace it and the
    // rest keep it.
    PaintPaneBackgrounds();
    g.SetFont(m_look.axisFont);
    g.SetBkMode(Graphics::BkMode::Transparent);
    // The grids under the plots, their labels after them: a label's rows
    // are written out when it is drawn, best once all that covers them
    // has come.
    PaintValueGrid(m_prices.area, m_basis->priceTicks, LookOf(0));
    PaintTimeGrid();
    // Bars and overlays may have rows beyond the pane, and the clip keeps them off the volume and
    // the axes. It is lifted before the volume, which sets its own.
    g.Save();
    g.IntersectClipRect(m_layout.prices);
    // The same threshold as in FrameBasis, which fills the column runs only below this width. If
    // the two differed, narrow bars would find no runs to draw.
    if (m_model.BarWidth() < kColumnModeWidth)
        PaintColumns();
    else
        PaintBars();
    PaintOverlays();
    // After the overlays, so that no indicator line runs over a symbol.
    PaintAlertMarks();
    g.Restore();
    PaintVolume();
    PaintPanes();
    PaintAxisLines();
    // Given the tag's rectangle in advance, so that no label is written where PaintLastValue will
    // draw.
    PaintValueLabels(m_basis->priceTicks, LookOf(0), LastValueTag());
    PaintTimeLabels();
    PaintLastValue();
    PaintTitle(frame);
    PaintRecords();
    if (frame.ruler)
        PaintRuler(frame.ruler->first, frame.ruler->second);
    // The crosshair reads bars and scales, so it is left out when no bars are in view.
    if (frame.crosshair && !m_range.IsEmpty())
        PaintCrosshair(*frame.crosshair);
}

const ChartPainter::Look& FramePainter::LookOf(int view) const
{
    // A view without an entry falls back to the general look. The result refers to the stored look
    // and is not a copy.
    const auto own = m_paneLooks.find(view);
    return own == m_paneLooks.end() ? m_look : own->second;
}

void FramePainter::PaintPaneBackgrounds()
{
    // Backgrounds run under the value axis too, so a pane and its labels share one colour.
    const int right = m_layout.valueAxis.right;
    for (const auto& [view, look] : m_paneLooks) {
        CRect area;
        // View 0 reaches down to the bottom of the volume when that is shown, since the two share
        // a look.
        if (view == 0)
            area = {m_client.left, m_client.top, right,
                    m_layout.volume.IsRectEmpty() ? m_layout.prices.bottom : m_layout.volume.bottom};
        else if (view - 1 < static_cast<int>(m_layout.panes.size()))
            area = {m_client.left, m_layout.panes[static_cast<std::size_t>(view - 1)].top, right,
                    m_layout.panes[static_cast<std::size_t>(view - 1)].bottom};
        // A look kept for a pane that is not laid out leaves area as it was, and this test drops
        // it.
        if (!area.IsRectEmpty())
            g.FillSolidRect(area, look.back);
    }
}

void FramePainter::PaintValueGrid(const CRect& area, const std::vector<ValueTick>& ticks,
                                  const ChartPainter::Look& look)
{
    if (!look.horizontalGrid)
        return;
    for (const ValueTick& tick : ticks)
        g.DrawLine({area.left, tick.y}, {area.right, tick.y}, look.gridPen);
}

void FramePainter::PaintValueLabels(const std::vector<ValueTick>& ticks, const ChartPainter::Look& look,
                                    const CRect& keepClear)
{
    if (ticks.empty())
        return;
    g.SetTextColor(look.axisText);
    g.SetFont(look.axisFont);
    for (const ValueTick& tick : ticks) {
        // A box of 16 rows centred on the tick. With a tag over rows 100 to 116, a tick at 95 has
        // the box 87 to 103 and is left out, while one at 90 ends at 98 and stays.
        CRect text{m_layout.valueAxis.left + 6, tick.y - 8, m_layout.valueAxis.right - 2, tick.y + 8};
        // The tag of the last price would hide the label under it.
        if (!keepClear.IsRectEmpty() && text.top < keepClear.bottom && keepClear.top < text.bottom)
            continue;
        g.DrawText(tick.label, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    // The pane's look may have another font, and the methods that follow, such as PaintLastValue,
    // draw in whatever font is current.
    g.SetFont(m_look.axisFont);
}

void FramePainter::PaintRecords()
{
    const auto& columns = m_model.RecordsColumns();
    const CRect& area = m_layout.records;
    // No column settings or no room for the panel means there is nothing to draw.
    if (!columns || area.IsRectEmpty())
        return;
    static const wchar_t* const kHeaders[] = {L"Czas", L"Kurs", L"Wolumen"};
    g.FillSolidRect(area, m_look.back);
    g.DrawLine({area.left, area.top}, {area.left, area.bottom}, Pen{Pen::Solid, 1, m_look.axisLine});
    // Holds column numbers, not positions: the headers and rowText go by the number, while texts
    // and widths go by the place in this list.
    std::vector<int> shown;
    for (int column = 0; column < 3 && column < static_cast<int>(columns->size()); ++column)
        if ((*columns)[column])
            shown.push_back(column);
    // Also keeps the division of the spare room below from having a zero divisor.
    if (shown.empty())
        return;
    const int decimals = PriceDecimals();
    const auto rowText = [&](int column, const PriceBar& bar) {
        switch (column) {
        case 0: return ChartScale::FormatBarTime(bar.time, m_model.Period());
        case 1: return ChartScale::FormatValue(bar.close, decimals);
        default: return ChartScale::FormatVolume(bar.volume);
        }
    };
    constexpr int kRow = 16;
    const auto& bars = m_model.Bars();
    // The header, then the newest bars as many as fit.
    const auto lines = static_cast<std::size_t>(std::max(0, area.Height() - 4) / kRow);
    // With no lines at all, lines - 1 would wrap round to a huge number, hence the separate case.
    const std::size_t rows = lines == 0 ? 0 : std::min(bars.size(), lines - 1);
    // Each column as wide as its widest text; the room left is shared out.
    std::vector<std::vector<std::wstring>> texts(shown.size());
    std::vector<int> widths(shown.size());
    for (std::size_t i = 0; i < shown.size() && lines > 0; ++i) {
        texts[i].push_back(kHeaders[shown[i]]);
        // Counts from 1 back from the end, so the newest bar stands right under the header.
        for (std::size_t row = 1; row <= rows; ++row)
            texts[i].push_back(rowText(shown[i], bars[bars.size() - row]));
        // The gap is part of the width, so neighbouring columns stay apart even with no room to
        // spare.
        for (const std::wstring& text : texts[i])
            widths[i] = std::max(widths[i], g.GetTextExtent(text).cx + kRecordsColumnGap);
    }
    const int used = std::accumulate(widths.begin(), widths.end(), 0);
    // The 8 is the margin of 6 on the left and 2 on the right. In a panel 200 wide with widths of
    // 50, 40 and 60, 42 pixels are left and each column gains 14. Columns too wide for the panel
    // gain nothing.
    const int spare = std::max(0, area.Width() - 8 - used) / static_cast<int>(shown.size());
    g.SetTextColor(m_look.axisText);
    int left = area.left + 6;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int right = left + widths[i] + spare;
        for (std::size_t row = 0; row < texts[i].size(); ++row) {
            const int y = area.top + 4 + static_cast<int>(row) * kRow;
            // The last column is held inside the panel's margin, and text that does not fit ends
            // in an ellipsis.
            CRect cell{left, y, std::min(right, area.right - 2), y + kRow};
            g.DrawText(texts[i][row], cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        }
        left = right;
    }
}

void FramePainter::PaintTimeGrid()
{
    if (m_layout.timeAxis.IsRectEmpty())
        return;
    // Each pane has the vertical lines its own look asks for, down to the
    // pane below it: the prices with the volume, then the lower panes.
    int top = m_client.top;
    // Runs once more than there are panes. With two panes, view 0 ends at the top of the first,
    // view 1 at the top of the second and view 2 at the time axis.
    for (std::size_t view = 0; view <= m_layout.panes.size(); ++view) {
        const int bottom = view < m_layout.panes.size() ? m_layout.panes[view].top : m_layout.timeAxis.top;
        const ChartPainter::Look& look = LookOf(static_cast<int>(view));
        if (look.verticalGrid) {
            // Drawn first, so that a label's grid line on the same pixel lies over the day line.
            PaintSessionLines(top, bottom, look);
            for (const PlacedLabel& label : m_basis->timeLabels)
                g.DrawLine({label.x, top}, {label.x, bottom}, look.gridPen);
        }
        // Moves on even when the view has no vertical grid; otherwise the next view's lines would
        // start too high.
        top = bottom;
    }
}

void FramePainter::PaintTimeLabels()
{
    if (m_layout.timeAxis.IsRectEmpty())
        return;
    g.SetTextColor(m_look.axisText);
    g.SetFont(m_look.axisFont);
    for (const PlacedLabel& label : m_basis->timeLabels) {
        // A box 90 pixels wide, centred on the x of the bar the label belongs to.
        CRect text{label.x - 45, m_layout.timeAxis.top + 2, label.x + 45, m_layout.timeAxis.bottom};
        g.DrawText(label.text, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}

void FramePainter::PaintSessionLines(int top, int bottom, const ChartPainter::Look& look)
{
    const Pen major{Pen::Solid, 1, look.majorGrid};
    for (const int x : m_basis->sessionLines)
        g.DrawLine({x, top}, {x, bottom}, major);
}

void FramePainter::PaintAxisLines()
{
    const Pen axis{Pen::Solid, 1, m_look.axisLine};
    g.DrawLine({m_layout.valueAxis.left, m_client.top}, {m_layout.valueAxis.left, m_layout.timeAxis.bottom}, axis);
    g.DrawLine({m_client.left, m_layout.timeAxis.top}, {m_layout.valueAxis.left, m_layout.timeAxis.top}, axis);
    // Separators stand two rows above each pane, outside its clip, and cross the value axis as
    // well.
    for (const CRect& pane : AllLowerPanes())
        g.DrawLine({m_client.left, pane.top - 2}, {m_layout.valueAxis.right, pane.top - 2}, axis);
}

// Where the tag of the last close goes, or an empty rectangle when there is none. PaintValueLabels
// uses it to keep clear and PaintLastValue to draw, so the two agree on the place.
CRect FramePainter::LastValueTag() const
{
    const auto& bars = m_model.Bars();
    if (bars.empty() || m_range.IsEmpty())
        return {};
    const int y = m_prices.Y(bars.back().close);
    // The last bar may be out of view and its close off the scale; the tag is then left out
    // instead of being pinned to an edge.
    if (y < m_prices.area.top || y >= m_prices.area.bottom)
        return {};
    return {m_layout.valueAxis.left + 1, y - 8, m_layout.valueAxis.right, y + 8};
}

void FramePainter::PaintLastValue()
{
    CRect label = LastValueTag();
    if (label.IsRectEmpty())
        return;
    const auto& bars = m_model.Bars();
    const PriceBar& last = bars.back();
    // Measured from the close before, or from its own open when there is a single bar. No change
    // counts as a rise.
    const bool rises = last.close >= (bars.size() > 1 ? bars[bars.size() - 2].close : last.open);
    const ChartPainter::Look& look = LookOf(0);
    COLORREF back = look.labelBack;
    COLORREF text = look.labelText;
    // Without coloured labels the tag keeps the look's neutral label colours whichever way the
    // price went.
    if (look.colorLabels) {
        back = rises ? look.lastBackUp : look.lastBackDown;
        text = rises ? look.lastTextUp : look.lastTextDown;
    }
    g.FillSolidRect(label, back);
    g.SetTextColor(text);
    label.left += 5;
    g.DrawText(m_basis->lastClose, label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

std::vector<CRect> FramePainter::AllLowerPanes() const
{
    // Volume first and then the indicator panes, so an index here is not a view number when the
    // volume is shown.
    std::vector<CRect> panes;
    if (!m_layout.volume.IsRectEmpty())
        panes.push_back(m_layout.volume);
    panes.insert(panes.end(), m_layout.panes.begin(), m_layout.panes.end());
    return panes;
}

void FramePainter::PaintColumns()
{
    // The points are filled for the line types alone; for the others the list is empty and
    // DrawLine returns at once. The runs below carry the bars and columns.
    DrawLine(m_basis->line, Pen{m_look.lineStyle, 1, m_look.line});
    g.FillColumnRuns(m_basis->ColumnsLeft(), m_basis->spans, m_basis->SpanColors(m_look));
}

void FramePainter::DrawLine(const std::vector<CPoint>& points, const Pen& pen)
{
    if (points.size() < 2)
        return;
    // FillDenseLine can stand in for a solid line one pixel wide and nothing else. When it returns
    // false it has drawn nothing, so the polyline starts from a clean state.
    if (pen.style != Pen::Solid || pen.width > 1 || !FillDenseLine(points, pen.color))
        g.DrawPolyline(points, pen);
}

// Draws a line as one vertical run per pixel column, provided its points go left to right without
// skipping a column. Needs at least one point, which DrawLine ensures.
bool FramePainter::FillDenseLine(const std::vector<CPoint>& points, COLORREF color)
{
    const int left = points.front().x;
    // Checked before the size below is worked out, as a negative width would turn into a huge
    // unsigned count.
    if (points.back().x < left)
        return false;
    std::vector<Graphics::ColumnRun> runs(static_cast<std::size_t>(points.back().x - left + 1));
    // One left of the start, so that the first point counts as entering a new column.
    int lastX = left - 1;
    int previous = points.front().y;
    for (const CPoint& point : points) {
        // A step back or a skipped column gives up before any drawing. Passing this test also
        // keeps x between the first and last point, and so the index within runs.
        if (point.x != lastX && point.x != lastX + 1)
            return false;
        // Starts at the row before, to keep the line joined. Points (10,5), (10,8), (11,6) give
        // rows 5 to 9 in column 10 and 6 to 9 in column 11, ends exclusive.
        const int top = std::min(previous, point.y);
        const int bottom = std::max(previous, point.y) + 1;
        Graphics::ColumnRun& run = runs[static_cast<std::size_t>(point.x - left)];
        // Several points in one column chain into one run.
        run = point.x == lastX ? Graphics::ColumnRun{std::min(run.top, top), std::max(run.bottom, bottom)}
                               : Graphics::ColumnRun{top, bottom};
        lastX = point.x;
        previous = point.y;
    }
    g.FillColumnRuns(left, runs, color);
    return true;
}

// Draws bars one at a time once they are wide enough to have a body. The line types just collect
// points in the loop and are drawn after it in one go.
void FramePainter::PaintBars()
{
    const auto& bars = m_model.Bars();
    const int body = m_look.BodyWidth(m_model.BarWidth());
    const int half = body / 2;
    std::vector<CPoint> line;
    for (std::size_t i = m_range.first; i < m_range.last; ++i) {
        const PriceBar& bar = bars[i];
        const int x = X(i);
        const COLORREF color = BarColor(bar.open, bar.close);
        const Pen pen{Pen::Solid, 1, color};
        switch (FamilyOf(m_model.ChartType())) {
        case ectLine:
            // Adds a corner at the new x on the old row: closes at (10,5) and (20,8) become
            // (10,5), (20,5), (20,8).
            if (m_model.ChartType() == ectStepLine && !line.empty())
                line.push_back({x, line.back().y});
            line.push_back({x, m_prices.Y(bar.close)});
            break;
        case ectColumn: {
            const auto [top, bottom] = m_basis->ColumnRows(m_model, bar.close);
            // The right edge is counted from the left one and not from the centre, so that even
            // widths come out exact as well.
            g.FillSolidRect({x - half, top, x - half + body, bottom}, ColumnColor(bar.open, bar.close));
            break;
        }
        case ectBar:
            g.DrawLine({x, m_prices.Y(bar.high)}, {x, m_prices.Y(bar.low) + 1}, pen);
            // The open sticks out to the left of the stem and the close to the right.
            g.DrawLine({x - half, m_prices.Y(bar.open)}, {x, m_prices.Y(bar.open)}, pen);
            g.DrawLine({x, m_prices.Y(bar.close)}, {x + half + 1, m_prices.Y(bar.close)}, pen);
            break;
        default: {
            // The frame follows the candle's direction, with an unchanged close counted as rising,
            // and colours the wick too.
            const Pen frame{Pen::Solid, 1, bar.close >= bar.open ? m_look.frameUp : m_look.frameDown};
            g.DrawLine({x, m_prices.Y(bar.high)}, {x, m_prices.Y(bar.low) + 1}, frame);
            const int top = m_prices.Y(std::max(bar.open, bar.close));
            // The extra row gives a candle with equal open and close a body one row high.
            const int bottom = m_prices.Y(std::min(bar.open, bar.close)) + 1;
            const CRect candle{x - half, top, x - half + body, bottom};
            // A border needs at least three pixels, one for each side and one inside; narrower
            // candles are filled with the body colour alone.
            if (body > 2 && frame.color != color) {
                g.FillSolidRect(candle, frame.color);
                g.FillSolidRect({candle.left + 1, candle.top + 1, candle.right - 1, candle.bottom - 1}, color);
            } else {
                g.FillSolidRect(candle, color);
            }
            break;
        }
        }
    }
    // Each close becomes a square of 4 by 4 pixels, with no line between them.
    if (m_model.ChartType() == ectPoints) {
        for (const CPoint& point : line)
            g.FillSolidRect({point.x - 2, point.y - 2, point.x + 2, point.y + 2}, m_look.line);
    } else if (line.size() > 1) {
        g.DrawPolyline(line, Pen{m_look.lineStyle, 1, m_look.line});
    }
}

void FramePainter::PaintVolume()
{
    if (m_layout.volume.IsRectEmpty())
        return;
    g.Save();
    g.IntersectClipRect(m_layout.volume);
    // volumeRuns is filled by FrameBasis under this same condition, so wider bars have to be drawn
    // from the bars themselves.
    if (m_model.BarWidth() < kColumnModeWidth) {
        g.FillColumnRuns(m_basis->ColumnsLeft(), m_basis->volumeRuns, m_look.volume);
    } else {
        const int body = m_look.BodyWidth(m_model.BarWidth());
        for (std::size_t i = m_range.first; i < m_range.last; ++i) {
            const int x = X(i) - body / 2;
            g.FillSolidRect({x, m_volume.Y(m_model.Bars()[i].volume), x + body, m_layout.volume.bottom}, m_look.volume);
        }
    }
    g.Restore();
}

void FramePainter::PaintLine(const IChartLineSeries& series, const SeriesRows& rows, const ValueMap& map)
{
    // The lines go in index order, each over those before it. FrameBasis assumes this order when
    // it marks a line as hidden.
    for (std::size_t line = 0; line < rows.lines.size(); ++line)
        PaintLine(series, line, rows.lines[line], map);
}

void FramePainter::PaintLine(const IChartLineSeries& series, std::size_t line, const LineRows& rows, const ValueMap& map)
{
    const COLORREF color = LineColor(series, line);
    // The series is recognised by its address, so the frame must point at the model's own objects.
    const bool highlighted = m_frame && m_frame->highlighted == &series;
    const bool selected = m_frame && m_frame->selected == &series;
    const EChartType type = series.GetDrawType();
    // Both drawn plainly as lines, the later line leaves none of this one's pixels.
    if (rows.hiddenBy >= 0 && !IsSetApart(series) && type == ectLine) {
        // The basis compared rows only, so the way both are drawn is checked here. Points, steps
        // or columns on the same rows would leave some of this line's pixels showing.
        const IChartLineSeries& later = *m_model.LineSeries()[static_cast<std::size_t>(rows.hiddenBy)];
        if (!IsSetApart(later) && later.GetDrawType() == ectLine)
            return;
    }
    // The quick way for a dense plain line. A highlighted or selected one needs its points for the
    // wider line or the markers, and so goes on.
    if (type == ectLine && !highlighted && !selected && !rows.runs.empty())
        return g.FillColumnRuns(rows.runsLeft, rows.runs, color);
    std::vector<CPoint> points;
    points.reserve(m_columns.size());
    // rows and m_columns run side by side. Columns without a value are skipped, so a polyline
    // joins the values on both sides of a gap directly.
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (rows.rows[i] != kNoRow)
            points.push_back({m_columns[i].x, rows.rows[i]});
    if (FamilyOf(type) == ectColumn) {
        PaintSeriesColumns(points, map, series, color);
    } else if (type == ectPoints) {
        for (const CPoint& point : points)
            g.FillSolidRect({point.x - 2, point.y - 2, point.x + 2, point.y + 2}, color);
    } else {
        // A single value makes no line, and since this returns, it gets no marker either.
        if (points.size() < 2)
            return;
        if (type == ectStepLine) {
            std::vector<CPoint> steps;
            // Every point after the first adds a corner before itself, so twice the count is
            // enough.
            steps.reserve(2 * points.size());
            for (const CPoint& point : points) {
                if (!steps.empty())
                    steps.push_back({point.x, steps.back().y});
                steps.push_back(point);
            }
            // The markers below then see the corners as well as the values.
            points = std::move(steps);
        }
        // Drawn before the line itself, which then lies along the middle of the wider stroke.
        if (highlighted)
            g.DrawPolyline(points, Pen{Pen::Solid, kHighlightWidth, m_look.highlight});
        g.DrawPolyline(points, Pen{Pen::Solid, 1, color});
    }
    if (selected && !points.empty())
        PaintMarkers(points);
}

void FramePainter::PaintSeriesColumns(const std::vector<CPoint>& points, const ValueMap& map,
                                      const IChartLineSeries& series, COLORREF color)
{
    const EChartType type = series.GetDrawType();
    // Only the based type asks the series for its level; the others stand on zero.
    const double base = type == ectColumnBase ? series.GetBaseValue() : 0.0;
    // A base outside the scale moves to the nearest edge: with values from 50 to 70 the columns
    // rise from the pane's bottom row. The inner max keeps the upper limit from falling below the
    // lower one, which std::clamp does not allow.
    const int zero = std::clamp(map.Y(base), map.area.top, std::max(map.area.top, map.area.bottom - 1));
    const int body = ColumnBody(series);
    // Starts at the first point's own row, so the first column counts as rising. Rows 40, 30, 35
    // are coloured up, up, down.
    int previous = points.empty() ? 0 : points.front().y;
    for (const CPoint& point : points) {
        // A higher value lies on a smaller row.
        const COLORREF fill = type == ectColumnColored ? (point.y <= previous ? m_look.up : m_look.down) : color;
        previous = point.y;
        const int left = point.x - body / 2;
        // Works for values on either side of the base, and the added row keeps a value equal to
        // the base visible.
        g.FillSolidRect({left, std::min(point.y, zero), left + body, std::max(point.y, zero) + 1}, fill);
    }
}

int FramePainter::ColumnBody(const IChartLineSeries& series) const
{
    // A body set in the frame for this series wins over the look's general width.
    if (m_frame)
        if (const auto own = m_frame->bodies.find(&series); own != m_frame->bodies.end())
            return own->second.Width(m_model.BarWidth());
    return m_look.BodyWidth(m_model.BarWidth());
}

// Marks a selected series with squares at least kMarkerSpacing apart. Needs a first point, so
// callers check that the list is not empty.
void FramePainter::PaintMarkers(const std::vector<CPoint>& points)
{
    int next = points.front().x;
    for (const CPoint& point : points) {
        if (point.x < next)
            continue;
        g.FillSolidRect({point.x - kMarkerHalf, point.y - kMarkerHalf, point.x + kMarkerHalf + 1,
                         point.y + kMarkerHalf + 1},
                        m_look.markers);
        // Counts from the marker just drawn, not from a fixed grid: points at x 0, 10, 40, 45 and
        // 85 are marked at 0, 40 and 85.
        next = point.x + kMarkerSpacing;
    }
}

// Picks the colour by precedence: the frame's own colour for the first line, the look's colour for
// open interest, the look's palette by slot, and last the series' own colour.
COLORREF FramePainter::LineColor(const IChartLineSeries& series, std::size_t line) const
{
    if (m_frame && line == 0)
        if (const auto own = m_frame->lineColors.find(&series); own != m_frame->lineColors.end())
            return own->second;
    const auto slot = series.GetPaletteSlot(line);
    // PaintOverlays and PaintPanes set m_lineLook for the view being drawn; before that the
    // general look serves.
    const ChartPainter::Look& look = m_lineLook ? *m_lineLook : m_look;
    if (series.IsOpenInterest())
        return look.openInterest;
    // Slots beyond the palette start over: slot 10 of 8 colours takes colour 2. The palette must
    // hold at least one colour.
    return slot ? look.indicators[*slot % look.indicators.size()] : series.GetLineColor(line);
}

void FramePainter::PaintOverlays()
{
    // Set before any line is drawn, because LineColor takes the palette from it.
    m_lineLook = &LookOf(0);
    const auto& lines = m_model.LineSeries();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i]->HasOwnPane())
            PaintLine(*lines[i], m_basis->series[i], m_prices);
}

void FramePainter::PaintPanes()
{
    // Labels the top of the volume scale with the largest volume in view, written on the value
    // axis beside the pane.
    if (!m_layout.volume.IsRectEmpty()) {
        CRect text{m_layout.valueAxis.left + 6, m_layout.volume.top, m_layout.valueAxis.right - 2, m_layout.volume.top + 14};
        g.SetTextColor(LookOf(0).axisText);
        g.SetFont(LookOf(0).axisFont);
        g.DrawText(m_basis->volumeTop, text, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        g.SetFont(m_look.axisFont);
    }
    const auto& lines = m_model.LineSeries();
    int view = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SeriesRows& rows = m_basis->series[i];
        if (!lines[i]->HasOwnPane())
            continue;
        ++view;   // the own-pane series lie in the lower panes in their order
        // Skipped only after view was counted, so that looks and panes keep the same numbers.
        if (!rows.shown)
            continue;
        const ChartPainter::Look& look = LookOf(view);
        // Must change with each pane, or its lines and name would take the palette of the view
        // before.
        m_lineLook = &look;
        const IChartLineSeries* series = lines[i].get();
        const ValueMap& map = rows.map;
        const CRect& area = map.area;
        PaintValueGrid(area, rows.ticks, look);
        // The levels, the line and the name stay within the pane. The name comes after the line,
        // so it remains readable over it.
        g.Save();
        g.IntersectClipRect(area);
        const Pen level{Pen::Dot, 1, look.axisText};
        // A level outside the scale gets a row outside the pane, where the clip removes it.
        for (const double value : series->GetLevels())
            g.DrawLine({area.left, map.Y(value)}, {area.right, map.Y(value)}, level);
        PaintLine(*series, rows, map);
        CRect name{area.left + 4, area.top, area.right, area.top + 14};
        g.SetTextColor(LineColor(*series, 0));
        g.SetFont(look.axisFont);
        g.DrawText(series->GetName(), name, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        g.SetFont(m_look.axisFont);
        g.Restore();
        // Waits until the clip is lifted, as the labels lie on the value axis beside the pane.
        PaintValueLabels(rows.ticks, look);
    }
}

void FramePainter::PaintTitle(const ChartPainter::Frame& frame)
{
    g.SetFont(LookOf(0).titleFont);
    g.SetTextColor(LookOf(0).titleText);
    // The band is as high as a line of the header's font: a larger font
    // would lose the descenders (the commas' tails) below a fixed band.
    const CSize extent = g.GetTextExtent(frame.title);
    const int top = m_layout.prices.top + 4;
    CRect title{m_layout.prices.left + 6, top, m_layout.prices.right - 6, top + std::max(kMinTitleBand, extent.cy)};
    g.DrawText(frame.title, title, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    // The index comes with the frame and may lie past the bars there are now. The values start
    // after the measured title and are left out when there is no room.
    if (frame.headerBar && *frame.headerBar < m_model.Bars().size())
        PaintHeaderValues(*frame.headerBar, {title.left + extent.cx + kHeaderGap, title.top, title.right, title.bottom});
    g.SetFont(m_look.axisFont);
}

// Writes a bar's prices and its change one after another from the left of area. Relies on the
// title font PaintTitle has set, for both drawing and measuring.
void FramePainter::PaintHeaderValues(std::size_t index, CRect area)
{
    const auto& bars = m_model.Bars();
    // The first bar has no close before it and is measured from its own open.
    const PriceBar& bar = bars[index];
    // The change from the close before, as a trader reads a quote.
    const double before = index > 0 ? bars[index - 1].close : bar.open;
    const COLORREF change = bar.close >= before ? m_look.titleUp : m_look.titleDown;
    const int decimals = PriceDecimals();
    std::wstring percent;
    // A previous close of zero leaves the text empty, and the loop below passes over it.
    if (before != 0.0) {
        const double value = (bar.close / before - 1.0) * 100.0;
        // The plus sign is added by hand for changes of zero or more. From 50 to 51 the change is
        // plus 2 percent.
        percent = (value >= 0.0 ? L"+" : L"") + ChartScale::FormatValue(value, 2) + L"%";
    }
    const std::pair<std::wstring, COLORREF> parts[] = {
        {L"O " + ChartScale::FormatValue(bar.open, decimals), m_look.titleText},
        {L"Max " + ChartScale::FormatValue(bar.high, decimals), m_look.titleText},
        {L"Min " + ChartScale::FormatValue(bar.low, decimals), m_look.titleText},
        {L"Z " + ChartScale::FormatValue(bar.close, decimals), change},
        {percent, change},
    };
    for (const auto& [text, colour] : parts) {
        // Once a part has used up the room, the rest are left out instead of running past the
        // title's right edge.
        if (text.empty() || area.left >= area.right)
            continue;
        g.SetTextColor(colour);
        // DrawText gets a copy, so area moves only by the advance below: a text 60 wide shifts the
        // next one by 72.
        CRect place = area;
        g.DrawText(text, place, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        area.left += g.GetTextExtent(text).cx + kHeaderGap;
    }
}

void FramePainter::PaintAlertMarks()
{
    if (!m_frame || m_frame->alertMarks.empty())
        return;
    // Both symbols are found once, ahead of the loop, and not for every mark.
    const Image* buy = AlertSymbol(m_look.buyAlertSymbol, FormationSymbolsContainer::ArrowUp);
    const Image* sell = AlertSymbol(m_look.sellAlertSymbol, FormationSymbolsContainer::ArrowDown);
    for (const FrameBasis::PlacedMark& mark : m_basis->AlertMarkPlaces(m_model, m_frame->alertMarks))
        if (const Image* symbol = mark.buy ? buy : sell)
            FormationSymbolsContainer::DrawCentred(g, *symbol, mark.centre);
}

// May return null when the fallback is missing as well, which is why the caller tests the symbol
// before drawing.
const Image* FramePainter::AlertSymbol(int id, int fallback)
{
    // A symbol the library no longer has: the side's arrow.
    const FormationSymbolsContainer& symbols = *GetFormationSymbolsContainerInstance();
    const Image* found = symbols.Find(id);
    return found ? found : symbols.Find(fallback);
}

void FramePainter::PaintRuler(CPoint from, CPoint to)
{
    g.DrawLine(from, to, Pen{Pen::Solid, 1, m_look.crosshair});
    // Converted to double before subtracting, so that a ruler drawn to the left gives a negative
    // count.
    const double bars = static_cast<double>(m_model.BarIndexAtX(to.x - m_layout.prices.left, m_width)) -
                        static_cast<double>(m_model.BarIndexAtX(from.x - m_layout.prices.left, m_width));
    const double start = m_prices.Value(from.y);
    // Both ends are read on the price scale: from 50 to 55 is 10 percent. A start of zero shows no
    // change instead of dividing by it.
    const double change = start != 0.0 ? (m_prices.Value(to.y) / start - 1.0) * 100.0 : 0.0;
    const std::wstring text = ChartScale::FormatValue(bars, 0) + L" sł.  " + ChartScale::FormatValue(change, 2) + L"%";
    // Measured from the text so that the box fits it, and placed 8 pixels right of the ruler's
    // end.
    CRect label{to.x + 8, to.y - 8, to.x + 8 + g.GetTextExtent(text).cx + 10, to.y + 8};
    g.FillSolidRect(label, m_look.labelBack);
    g.SetTextColor(m_look.labelText);
    g.DrawText(text, label, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void FramePainter::PaintCrosshair(CPoint point)
{
    // Stays empty over the indicator panes, which get the crossed lines and the time but no value
    // label.
    std::optional<ValueMap> under;
    if (m_layout.prices.PtInRect(point))
        under = m_prices;
    else if (m_layout.volume.PtInRect(point))
        under = m_volume;
    const auto pane = std::ranges::find_if(m_layout.panes, [&](const CRect& rect) { return rect.PtInRect(point); });
    // Outside every pane, over the axes for instance, nothing is drawn.
    if (!under && pane == m_layout.panes.end())
        return;
    // The pointer in the colour of the pane it is over.
    const int view = under ? 0 : static_cast<int>(pane - m_layout.panes.begin()) + 1;
    const Pen pen{Pen::Dot, 1, LookOf(view).crosshair};
    // The vertical line crosses all panes, so one bar can be followed through them; the horizontal
    // one stops at the value axis.
    g.DrawLine({point.x, m_client.top}, {point.x, m_layout.timeAxis.top}, pen);
    g.DrawLine({m_client.left, point.y}, {m_layout.valueAxis.left, point.y}, pen);
    g.SetTextColor(m_look.labelText);
    if (under) {
        // Turns the row back into a value, the reverse of Y. Over the title band the row lies
        // above the scale's area, and the value runs on past its top.
        const double value = under->Value(point.y);
        // The two scales are told apart by their area: the volume map has the layout's rectangle
        // unchanged, while the price map gave up the title band.
        const std::wstring text = under->area == m_layout.volume ? ChartScale::FormatVolume(value)
                                                                 : ChartScale::FormatValue(value, PriceDecimals());
        CRect label{m_layout.valueAxis.left + 1, point.y - 8, m_layout.valueAxis.right, point.y + 8};
        g.FillSolidRect(label, m_look.labelBack);
        label.left += 5;
        g.DrawText(text, label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    const auto& bars = m_model.Bars();
    const double at = m_model.BarAtX(point.x - m_layout.prices.left, m_width);
    // Left of the first bar or past the end there is no bar to name, so the lines stay without a
    // time.
    if (bars.empty() || at < 0.0 || at >= m_model.EndPosition())
        return;
    const std::wstring time = ChartScale::FormatBarTime(bars[m_model.BarAtPosition(at)].time, m_model.Period());
    const int width = g.GetTextExtent(time).cx + 12;
    // Centred on the pointer and sized to the text, with 12 pixels added for margins.
    CRect label{point.x - width / 2, m_layout.timeAxis.top + 1, point.x + width / 2, m_layout.timeAxis.bottom};
    g.FillSolidRect(label, m_look.labelBack);
    g.DrawText(time, label, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
