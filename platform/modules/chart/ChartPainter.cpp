#include "platform/modules/chart/ChartPainter.h"

#include "platform/modules/chart/ChartLineValues.h"
#include "platform/modules/chart/ChartScale.h"
#include "platform/modules/chart/IChartLineSeries.h"
#include "platform/ui/Graphics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace {

// Below this bar width the bars are drawn by pixel column.
constexpr double kColumnModeWidth = 3.0;
constexpr int kValueTickSpacing = 36;
constexpr int kTimeLabelSpacing = 90;
constexpr double kPricePadding = 0.06;
// The instrument and interval above the prices, with a gap below them.
constexpr int kTitleHeight = 36;
constexpr std::int64_t kDayMs = 86'400'000;
// The series under the mouse is underlaid with a wider line; a selected
// one carries small squares.
constexpr int kHighlightWidth = 4;
constexpr int kMarkerHalf = 2;
constexpr int kMarkerSpacing = 40;


// The drawing each chart type shares: the line variants draw as a line,
// the column variants as columns.
EChartType FamilyOf(EChartType type)
{
    switch (type) {
    case ectPoints:
    case ectStepLine: return ectLine;
    case ectColumnBase:
    case ectColumnColored: return ectColumn;
    default: return type;
    }
}

// std::lround without the library call, which showed in the paint profile:
// the fraction of a value below 2^52 is exact, so halves round away from
// zero just the same.
long long RoundHalfAway(double value)
{
    if (!(std::abs(value) < 0x1p52))
        return std::llround(value);   // huge or not a number
    const auto whole = static_cast<long long>(value);
    const double fraction = value - static_cast<double>(whole);
    return whole + (fraction >= 0.5) - (fraction <= -0.5);
}

// std::floor to an int without the library's rounding sequence, for the x of
// every visible bar: exact for any x a plot can hold.
int FloorToInt(double value)
{
    const int whole = static_cast<int>(value);
    return whole - (value < whole);
}

// Values of one pane on its pixel rows.
struct ValueMap {
    CRect area;
    double low = 0.0;
    double high = 1.0;
    // Rows per unit of value: a multiplication a value, not a division.
    double rowsPerUnit = 0.0;

    ValueMap() = default;
    ValueMap(const CRect& area, double low, double high)
        : area(area), low(low), high(high), rowsPerUnit((area.Height() - 1) / (high - low))
    {
    }

    static ValueMap Padded(const CRect& area, double low, double high, double padding)
    {
        if (!(high > low)) {
            const double half = std::max(std::abs(high) * 0.01, 1e-6);
            low -= half;
            high += half;
        }
        const double pad = (high - low) * padding;
        return {area, low - pad, high + pad};
    }
    int Y(double value) const
    {
        return area.bottom - 1 - static_cast<int>(RoundHalfAway((value - low) * rowsPerUnit));
    }
    double Value(int y) const { return low + (area.bottom - 1 - y) * (high - low) / std::max(1, area.Height() - 1); }
};

// One pixel column's share of the bars.
struct Column {
    int x = 0;
    std::size_t lastBar = 0;
    double open = 0.0;
    double high = 0.0;
    double low = 0.0;
    double close = 0.0;
    double closeLow = 0.0;
    double closeHigh = 0.0;
    double volume = 0.0;

    // Starts with `bar`, the first in the column.
    Column(int x, std::size_t index, const PriceBar& bar)
        : x(x), lastBar(index), open(bar.open), high(bar.high), low(bar.low), close(bar.close),
          closeLow(bar.close), closeHigh(bar.close), volume(bar.volume)
    {
    }
    void Add(std::size_t index, const PriceBar& bar)
    {
        lastBar = index;
        high = std::max(high, bar.high);
        low = std::min(low, bar.low);
        close = bar.close;
        closeLow = std::min(closeLow, bar.close);
        closeHigh = std::max(closeHigh, bar.close);
        volume = std::max(volume, bar.volume);
    }
};

// Which of the look's colours a price column takes.
enum class ColumnColor : std::uint8_t { Up, Down, Line };

// The row of a line's value in each pixel column, kNoRow where it has none.
constexpr int kNoRow = std::numeric_limits<int>::min();

struct LineRows {
    std::vector<int> rows;
    // Values standing in neighbouring columns with no gap (a zoomed-out
    // chart): one run a column from the previous value's row, the same
    // pixels as the polyline; empty otherwise.
    int runsLeft = 0;
    std::vector<Graphics::ColumnRun> runs;
};

struct SeriesRows {
    bool shown = false;   // an own pane beyond those laid out is not
    ValueMap map;
    std::vector<LineRows> lines;
};

struct PlacedLabel {
    int x = 0;
    std::wstring text;
};

// What a frame works out from the model for a client rectangle before it
// draws: the layout, the bars in view gathered into pixel columns, the
// scales and the rows of all that is drawn by column. The model keeps it
// until it changes, so that a repaint of the same bars only draws.
class FrameBasis : public ChartModel::PaintCache {
public:
    FrameBasis(const CRect& client, const ChartModel& model)
        : client(client), layout(ChartLayout::Make(client, model)), width(layout.PlotWidth()),
          range(model.VisibleRange(width)), rightEdge(model.RightEdge())
    {
        GatherColumns(model);
        if (model.BarWidth() < kColumnModeWidth)
            MakeColumnRuns(model);
        MakeSeriesRows(model);
        MakeTimeLabels(model);
        MakeSessionLines(model);
    }

    // The one the model keeps for `client`; made and kept when there is none.
    static std::shared_ptr<const FrameBasis> Of(const CRect& client, const ChartModel& model)
    {
        auto kept = std::dynamic_pointer_cast<const FrameBasis>(model.GetPaintCache());
        if (kept && kept->client == client)
            return kept;
        kept = std::make_shared<const FrameBasis>(client, model);
        model.KeepPaintCache(kept);
        return kept;
    }

    int X(const ChartModel& model, std::size_t bar) const
    {
        return layout.prices.left + FloorToInt(model.XOfBar(bar, width, rightEdge));
    }
    // The leftmost column with bars (0 when none show).
    int ColumnsLeft() const { return columns.empty() ? 0 : columns.front().x; }
    // A price column's top and bottom rows: from the pane's bottom, or
    // from the base level for columns around a base.
    std::pair<int, int> ColumnRows(const ChartModel& model, double close) const
    {
        const int y = prices.Y(close);
        const int base = model.ChartType() == ectColumnBase ? prices.Y(model.BaseValue()) : layout.prices.bottom;
        return {std::min(y, base), std::max(y, base) + 1};
    }
    // The price columns' colours in `look`, worked out again only when
    // another look comes.
    std::span<const COLORREF> SpanColors(const ChartPainter::Look& look) const
    {
        const std::array<COLORREF, 3> colors{look.up, look.down, look.line};
        if (m_colorsOf != colors || m_spanColors.size() != spanColors.size()) {
            m_colorsOf = colors;
            m_spanColors.resize(spanColors.size());
            for (std::size_t i = 0; i < spanColors.size(); ++i)
                m_spanColors[i] = colors[static_cast<std::size_t>(spanColors[i])];
        }
        return m_spanColors;
    }

    const CRect client;
    const ChartLayout layout;
    const int width;
    const ChartModel::Range range;
    const double rightEdge;
    ValueMap prices;
    ValueMap volume;
    std::vector<Column> columns;   // the distinct columns, left to right, with their bars
    // Narrow bars, per pixel column from ColumnsLeft() on: the price run
    // and its colour, the volume's run; and the line of the line types.
    std::vector<Graphics::ColumnRun> spans;
    std::vector<ColumnColor> spanColors;
    std::vector<Graphics::ColumnRun> volumeRuns;
    std::vector<CPoint> line;
    std::vector<SeriesRows> series;   // in the model's order
    std::vector<PlacedLabel> timeLabels;
    std::vector<int> sessionLines;   // where intraday days begin

private:
    void GatherColumns(const ChartModel& model)
    {
        // One pass over the visible bars: their columns, and the extremes of
        // all of them for the scales.
        double low = std::numeric_limits<double>::max();
        double high = std::numeric_limits<double>::lowest();
        double most = 0.0;
        const auto& bars = model.Bars();
        columns.reserve(std::min<std::size_t>(range.last - range.first, static_cast<std::size_t>(width) + 1));
        // The column being gathered stays out of the list until it is whole,
        // so that its sums live in registers.
        std::optional<Column> column;
        for (std::size_t i = range.first; i < range.last; ++i) {
            const PriceBar& bar = bars[i];
            low = std::min(low, bar.low);
            high = std::max(high, bar.high);
            most = std::max(most, bar.volume);
            const int x = X(model, i);
            if (column && column->x == x) {
                column->Add(i, bar);
                continue;
            }
            if (column)
                columns.push_back(*column);
            column.emplace(x, i, bar);
        }
        if (column)
            columns.push_back(*column);
        const auto values = model.PriceRange(range, low, high);
        CRect priceArea = layout.prices;
        priceArea.top = std::min(priceArea.bottom, priceArea.top + kTitleHeight);
        prices = ValueMap::Padded(priceArea, values.low, values.high, kPricePadding);
        volume = ValueMap{layout.volume, 0.0, std::max(most, 1.0)};
    }

    // Narrow bars: each pixel column once, from the bars that fall in it.
    void MakeColumnRuns(const ChartModel& model)
    {
        // Rising and falling columns in one call: one pass over their rows.
        const int left = ColumnsLeft();
        const std::size_t count = columns.empty() ? 0 : static_cast<std::size_t>(columns.back().x - left + 1);
        spans.resize(count);
        spanColors.resize(count);
        volumeRuns.resize(count);
        const EChartType type = model.ChartType();
        const bool plainColumns = type == ectColumn || type == ectColumnBase;
        const auto addSpan = [&](int x, int top, int bottom, bool falls) {
            spans[static_cast<std::size_t>(x - left)] = {top, bottom};
            spanColors[static_cast<std::size_t>(x - left)] = falls          ? ColumnColor::Down
                                                             : plainColumns ? ColumnColor::Line
                                                                            : ColumnColor::Up;
        };
        for (const Column& column : columns) {
            switch (FamilyOf(type)) {
            case ectLine:
                AddLinePoints(column);
                break;
            case ectColumn: {
                const auto [top, bottom] = ColumnRows(model, column.close);
                addSpan(column.x, top, bottom, type == ectColumnColored && column.close < column.open);
                break;
            }
            default:
                addSpan(column.x, prices.Y(column.high), prices.Y(column.low) + 1, column.close < column.open);
                break;
            }
            volumeRuns[static_cast<std::size_t>(column.x - left)] = {volume.Y(column.volume), layout.volume.bottom};
        }
    }

    void AddLinePoints(const Column& column)
    {
        for (double value : {column.closeLow, column.closeHigh, column.close}) {
            const CPoint point{column.x, prices.Y(value)};
            if (line.empty() || line.back() != point)
                line.push_back(point);
        }
    }

    // Overlays on the price scale, the others in their own panes in turn.
    void MakeSeriesRows(const ChartModel& model)
    {
        std::size_t pane = 0;
        for (const auto& source : model.LineSeries()) {
            SeriesRows& made = series.emplace_back();
            if (!source->HasOwnPane()) {
                made.map = prices;
            } else if (pane < layout.panes.size()) {
                const auto values = model.PaneRange(*source, range);
                made.map = ValueMap::Padded(layout.panes[pane++], values.low, values.high, kPricePadding);
            } else {
                continue;
            }
            made.shown = true;
            for (std::size_t l = 0; l < source->GetLineCount(); ++l)
                made.lines.push_back(MakeLineRows(ChartLineValues(*source, l), made.map));
        }
    }

    // Narrow bars share pixel columns: each column shows its last bar's value.
    LineRows MakeLineRows(const ChartLineValues& values, const ValueMap& map) const
    {
        LineRows made;
        made.rows.reserve(columns.size());
        for (const Column& column : columns) {
            const double value = values.At(column.lastBar);
            made.rows.push_back(std::isfinite(value) ? map.Y(value) : kNoRow);
        }
        const auto& rows = made.rows;
        const auto first = std::ranges::find_if(rows, [](int row) { return row != kNoRow; }) - rows.begin();
        const auto last = rows.rend() - std::ranges::find_if(rows.rbegin(), rows.rend(), [](int row) { return row != kNoRow; });
        if (last - first < 2 || columns[last - 1].x - columns[first].x + 1 != last - first ||
            std::find(rows.begin() + first, rows.begin() + last, kNoRow) != rows.begin() + last)
            return made;
        made.runsLeft = columns[first].x;
        made.runs.reserve(static_cast<std::size_t>(last - first));
        int previous = rows[first];
        for (auto i = first; i < last; ++i) {
            const int y = rows[i];
            made.runs.push_back({std::min(previous, y), std::max(previous, y) + 1});
            previous = y;
        }
        return made;
    }

    void MakeTimeLabels(const ChartModel& model)
    {
        if (layout.timeAxis.IsRectEmpty())
            return;
        const int maxLabels = std::max(1, width / kTimeLabelSpacing);
        int lastX = std::numeric_limits<int>::min() / 2;
        for (auto& label : ChartScale::TimeLabels(model.Bars(), range.first, range.last, model.Period(), maxLabels)) {
            const int x = X(model, label.bar);
            // On a linear scale bars stand unevenly: labels keep their room.
            if (x - lastX < kTimeLabelSpacing * 2 / 3)
                continue;
            lastX = x;
            timeLabels.push_back({x, std::move(label.text)});
        }
    }

    // Intraday bars: where a day begins.
    void MakeSessionLines(const ChartModel& model)
    {
        if (!model.Period().IsIntraday() || range.IsEmpty())
            return;
        const auto& bars = model.Bars();
        int lastX = std::numeric_limits<int>::min() / 2;
        for (std::size_t i = std::max<std::size_t>(range.first, 1); i < range.last; ++i) {
            if (bars[i].time.GetMilliseconds() / kDayMs == bars[i - 1].time.GetMilliseconds() / kDayMs)
                continue;
            const int x = X(model, i) - std::max(1, static_cast<int>(model.BarWidth() / 2));
            if (x - lastX < 12)
                continue;   // days narrower than a few pixels: no lines
            sessionLines.push_back(x);
            lastX = x;
        }
    }

    mutable std::array<COLORREF, 3> m_colorsOf{};
    mutable std::vector<COLORREF> m_spanColors;
};

class FramePainter {
public:
    FramePainter(Graphics& graphics, const CRect& client, const ChartModel& model, const ChartPainter::Look& look)
        : g(graphics), m_client(client), m_model(model), m_look(look), m_basis(FrameBasis::Of(client, model)),
          m_layout(m_basis->layout), m_width(m_basis->width), m_range(m_basis->range), m_prices(m_basis->prices),
          m_volume(m_basis->volume), m_columns(m_basis->columns)
    {
    }

    void Paint(const ChartPainter::Frame& frame)
    {
        m_frame = &frame;
        g.FillSolidRect(m_client, m_look.back);
        g.SetFont(m_look.axisFont);
        g.SetBkMode(Graphics::BkMode::Transparent);
        if (!m_range.IsEmpty())
            PaintValueGrid(m_prices);
        PaintTimeAxis();
        g.Save();
        g.IntersectClipRect(m_layout.prices);
        if (m_model.BarWidth() < kColumnModeWidth)
            PaintColumns();
        else
            PaintBars();
        PaintOverlays();
        g.Restore();
        PaintVolume();
        PaintPanes();
        PaintAxisLines();
        PaintLastValue();
        PaintTitle(frame);
        PaintRecords();
        if (frame.ruler)
            PaintRuler(frame.ruler->first, frame.ruler->second);
        if (frame.crosshair && !m_range.IsEmpty())
            PaintCrosshair(*frame.crosshair);
    }

private:
    int X(std::size_t bar) const { return m_basis->X(m_model, bar); }
    COLORREF BarColor(double open, double close) const { return close >= open ? m_look.up : m_look.down; }
    COLORREF ColumnColor(double open, double close) const
    {
        return m_model.ChartType() == ectColumnColored ? BarColor(open, close) : m_look.line;
    }

    void PaintValueGrid(const ValueMap& map)
    {
        if (map.area.IsRectEmpty())
            return;
        const double step = ChartScale::NiceStep(map.high - map.low, std::max(1, map.area.Height() / kValueTickSpacing));
        if (step <= 0.0)
            return;
        const int decimals = ChartScale::Decimals(step);
        g.SetTextColor(m_look.axisText);
        for (double value = std::ceil(map.low / step) * step; value <= map.high; value += step) {
            const int y = map.Y(value);
            if (m_look.horizontalGrid)
                g.DrawLine({map.area.left, y}, {map.area.right, y}, m_look.gridPen);
            CRect text{m_layout.valueAxis.left + 6, y - 8, m_layout.valueAxis.right - 2, y + 8};
            g.DrawText(AxisLabel(map, value, decimals), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    }

    // On a percent scale the prices are labelled by their change from the
    // first visible close.
    std::wstring AxisLabel(const ValueMap& map, double value, int decimals) const
    {
        if (!m_model.IsPercentScale() || map.area != m_prices.area || m_range.IsEmpty())
            return ChartScale::FormatValue(value, decimals);
        const double base = m_model.Bars()[m_range.first].close;
        if (base == 0.0)
            return ChartScale::FormatValue(value, decimals);
        return ChartScale::FormatValue((value / base - 1.0) * 100.0, 2) + L"%";
    }

    // The newest bars first, one row each, in the visible columns.
    void PaintRecords()
    {
        const auto& columns = m_model.RecordsColumns();
        const CRect& area = m_layout.records;
        if (!columns || area.IsRectEmpty())
            return;
        static const wchar_t* const kHeaders[] = {L"Czas", L"Kurs", L"Wolumen"};
        g.FillSolidRect(area, m_look.back);
        g.DrawLine({area.left, area.top}, {area.left, area.bottom}, Pen{Pen::Solid, 1, m_look.axisLine});
        std::vector<int> shown;
        for (int column = 0; column < 3 && column < static_cast<int>(columns->size()); ++column)
            if ((*columns)[column])
                shown.push_back(column);
        if (shown.empty())
            return;
        const int width = (area.Width() - 8) / static_cast<int>(shown.size());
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
        for (int row = 0, y = area.top + 4; y + kRow <= area.bottom; ++row, y += kRow) {
            if (row > 0 && static_cast<std::size_t>(row) > bars.size())
                break;
            for (std::size_t i = 0; i < shown.size(); ++i) {
                CRect cell{area.left + 6 + static_cast<int>(i) * width, y, area.left + 6 + static_cast<int>(i + 1) * width, y + kRow};
                g.SetTextColor(m_look.axisText);
                const std::wstring text = row == 0 ? kHeaders[shown[i]] : rowText(shown[i], bars[bars.size() - row]);
                g.DrawText(text, cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
            }
        }
    }

    void PaintTimeAxis()
    {
        if (m_layout.timeAxis.IsRectEmpty())
            return;
        g.SetTextColor(m_look.axisText);
        PaintSessionLines();
        for (const PlacedLabel& label : m_basis->timeLabels) {
            if (m_look.verticalGrid)
                g.DrawLine({label.x, m_client.top}, {label.x, m_layout.timeAxis.top}, m_look.gridPen);
            CRect text{label.x - 45, m_layout.timeAxis.top + 2, label.x + 45, m_layout.timeAxis.bottom};
            g.DrawText(label.text, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    }

    // Intraday bars: a line in the major grid colour where a day begins.
    void PaintSessionLines()
    {
        if (!m_look.verticalGrid)
            return;
        const Pen major{Pen::Solid, 1, m_look.majorGrid};
        for (const int x : m_basis->sessionLines)
            g.DrawLine({x, m_client.top}, {x, m_layout.timeAxis.top}, major);
    }

    void PaintAxisLines()
    {
        const Pen axis{Pen::Solid, 1, m_look.axisLine};
        g.DrawLine({m_layout.valueAxis.left, m_client.top}, {m_layout.valueAxis.left, m_layout.timeAxis.bottom}, axis);
        g.DrawLine({m_client.left, m_layout.timeAxis.top}, {m_layout.valueAxis.left, m_layout.timeAxis.top}, axis);
        for (const CRect& pane : AllLowerPanes())
            g.DrawLine({m_client.left, pane.top - 2}, {m_layout.valueAxis.right, pane.top - 2}, axis);
    }

    // The last close on the value axis, by its change from the close before.
    void PaintLastValue()
    {
        const auto& bars = m_model.Bars();
        if (bars.empty() || m_range.IsEmpty())
            return;
        const PriceBar& last = bars.back();
        const int y = m_prices.Y(last.close);
        if (y < m_prices.area.top || y >= m_prices.area.bottom)
            return;
        const bool rises = last.close >= (bars.size() > 1 ? bars[bars.size() - 2].close : last.open);
        COLORREF back = m_look.labelBack;
        COLORREF text = m_look.labelText;
        if (m_look.colorLabels) {
            back = rises ? m_look.lastBackUp : m_look.lastBackDown;
            text = rises ? m_look.lastTextUp : m_look.lastTextDown;
        }
        CRect label{m_layout.valueAxis.left + 1, y - 8, m_layout.valueAxis.right, y + 8};
        g.FillSolidRect(label, back);
        g.SetTextColor(text);
        label.left += 5;
        g.DrawText(ChartScale::FormatValue(last.close, PriceDecimals()), label,
                   DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }

    std::vector<CRect> AllLowerPanes() const
    {
        std::vector<CRect> panes;
        if (!m_layout.volume.IsRectEmpty())
            panes.push_back(m_layout.volume);
        panes.insert(panes.end(), m_layout.panes.begin(), m_layout.panes.end());
        return panes;
    }

    // Narrow bars: each pixel column once, from the bars that fall in it.
    void PaintColumns()
    {
        DrawLine(m_basis->line, Pen{m_look.lineStyle, 1, m_look.line});
        g.FillColumnRuns(m_basis->ColumnsLeft(), m_basis->spans, m_basis->SpanColors(m_look));
    }

    // A solid line with a point in every pixel column (a zoomed-out chart)
    // is drawn as one vertical run a column, from the previous point's row:
    // the same pixels as the polyline, without stroking thousands of segments.
    void DrawLine(const std::vector<CPoint>& points, const Pen& pen)
    {
        if (points.size() < 2)
            return;
        if (pen.style != Pen::Solid || pen.width > 1 || !FillDenseLine(points, pen.color))
            g.DrawPolyline(points, pen);
    }

    // False, drawing nothing, when the points skip a column or go back.
    bool FillDenseLine(const std::vector<CPoint>& points, COLORREF color)
    {
        const int left = points.front().x;
        if (points.back().x < left)
            return false;
        std::vector<Graphics::ColumnRun> runs(static_cast<std::size_t>(points.back().x - left + 1));
        int lastX = left - 1;
        int previous = points.front().y;
        for (const CPoint& point : points) {
            if (point.x != lastX && point.x != lastX + 1)
                return false;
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

    void PaintBars()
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
                if (m_model.ChartType() == ectStepLine && !line.empty())
                    line.push_back({x, line.back().y});
                line.push_back({x, m_prices.Y(bar.close)});
                break;
            case ectColumn: {
                const auto [top, bottom] = m_basis->ColumnRows(m_model, bar.close);
                g.FillSolidRect({x - half, top, x - half + body, bottom}, ColumnColor(bar.open, bar.close));
                break;
            }
            case ectBar:
                g.DrawLine({x, m_prices.Y(bar.high)}, {x, m_prices.Y(bar.low) + 1}, pen);
                g.DrawLine({x - half, m_prices.Y(bar.open)}, {x, m_prices.Y(bar.open)}, pen);
                g.DrawLine({x, m_prices.Y(bar.close)}, {x + half + 1, m_prices.Y(bar.close)}, pen);
                break;
            default: {
                const Pen frame{Pen::Solid, 1, bar.close >= bar.open ? m_look.frameUp : m_look.frameDown};
                g.DrawLine({x, m_prices.Y(bar.high)}, {x, m_prices.Y(bar.low) + 1}, frame);
                const int top = m_prices.Y(std::max(bar.open, bar.close));
                const int bottom = m_prices.Y(std::min(bar.open, bar.close)) + 1;
                const CRect candle{x - half, top, x - half + body, bottom};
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
        if (m_model.ChartType() == ectPoints) {
            for (const CPoint& point : line)
                g.FillSolidRect({point.x - 2, point.y - 2, point.x + 2, point.y + 2}, m_look.line);
        } else if (line.size() > 1) {
            g.DrawPolyline(line, Pen{m_look.lineStyle, 1, m_look.line});
        }
    }

    // Columns as the price pass left them, else one per bar.
    void PaintVolume()
    {
        if (m_layout.volume.IsRectEmpty())
            return;
        g.Save();
        g.IntersectClipRect(m_layout.volume);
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

    // One point per pixel column of each line of a series.
    void PaintLine(const IChartLineSeries& series, const SeriesRows& rows)
    {
        for (std::size_t line = 0; line < rows.lines.size(); ++line)
            PaintLine(series, line, rows.lines[line]);
    }

    // Narrow bars share pixel columns: each column shows its last bar's value.
    void PaintLine(const IChartLineSeries& series, std::size_t line, const LineRows& rows)
    {
        const COLORREF color = LineColor(series, line);
        const bool highlighted = m_frame && m_frame->highlighted == &series;
        const bool selected = m_frame && m_frame->selected == &series;
        if (!highlighted && !selected && !rows.runs.empty())
            return g.FillColumnRuns(rows.runsLeft, rows.runs, color);
        std::vector<CPoint> points;
        points.reserve(m_columns.size());
        for (std::size_t i = 0; i < m_columns.size(); ++i)
            if (rows.rows[i] != kNoRow)
                points.push_back({m_columns[i].x, rows.rows[i]});
        if (points.size() < 2)
            return;
        if (highlighted)
            g.DrawPolyline(points, Pen{Pen::Solid, kHighlightWidth, m_look.highlight});
        g.DrawPolyline(points, Pen{Pen::Solid, 1, color});
        if (selected)
            PaintMarkers(points);
    }

    // Small squares along a selected line, a few dozen pixels apart.
    void PaintMarkers(const std::vector<CPoint>& points)
    {
        int next = points.front().x;
        for (const CPoint& point : points) {
            if (point.x < next)
                continue;
            g.FillSolidRect({point.x - kMarkerHalf, point.y - kMarkerHalf, point.x + kMarkerHalf + 1,
                             point.y + kMarkerHalf + 1},
                            m_look.markers);
            next = point.x + kMarkerSpacing;
        }
    }

    // Indicators and formulas take their colours from the look's palette.
    COLORREF LineColor(const IChartLineSeries& series, std::size_t line) const
    {
        const auto slot = series.GetPaletteSlot(line);
        return slot ? m_look.indicators[*slot % m_look.indicators.size()] : series.GetLineColor(line);
    }

    void PaintOverlays()
    {
        const auto& lines = m_model.LineSeries();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (!lines[i]->HasOwnPane())
                PaintLine(*lines[i], m_basis->series[i]);
    }

    void PaintPanes()
    {
        if (!m_layout.volume.IsRectEmpty()) {
            CRect text{m_layout.valueAxis.left + 6, m_layout.volume.top, m_layout.valueAxis.right - 2, m_layout.volume.top + 14};
            g.SetTextColor(m_look.axisText);
            g.DrawText(ChartScale::FormatVolume(m_volume.high), text, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        }
        const auto& lines = m_model.LineSeries();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const SeriesRows& rows = m_basis->series[i];
            if (!lines[i]->HasOwnPane() || !rows.shown)
                continue;
            const IChartLineSeries* series = lines[i].get();
            const ValueMap& map = rows.map;
            const CRect& area = map.area;
            PaintValueGrid(map);
            g.Save();
            g.IntersectClipRect(area);
            const Pen level{Pen::Dot, 1, m_look.axisText};
            for (const double value : series->GetLevels())
                g.DrawLine({area.left, map.Y(value)}, {area.right, map.Y(value)}, level);
            PaintLine(*series, rows);
            CRect name{area.left + 4, area.top, area.right, area.top + 14};
            g.SetTextColor(LineColor(*series, 0));
            g.DrawText(series->GetName(), name, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
            g.Restore();
        }
    }

    void PaintTitle(const ChartPainter::Frame& frame)
    {
        g.SetFont(m_look.titleFont);
        g.SetTextColor(m_look.titleText);
        CRect title{m_layout.prices.left + 6, m_layout.prices.top + 4, m_layout.prices.right - 6, m_layout.prices.top + 20};
        g.DrawText(frame.title, title, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        g.SetFont(m_look.axisFont);
    }

    // The bars and the change in percent between the two points.
    void PaintRuler(CPoint from, CPoint to)
    {
        g.DrawLine(from, to, Pen{Pen::Solid, 1, m_look.crosshair});
        const double bars = static_cast<double>(m_model.BarIndexAtX(to.x - m_layout.prices.left, m_width)) -
                            static_cast<double>(m_model.BarIndexAtX(from.x - m_layout.prices.left, m_width));
        const double start = m_prices.Value(from.y);
        const double change = start != 0.0 ? (m_prices.Value(to.y) / start - 1.0) * 100.0 : 0.0;
        const std::wstring text = ChartScale::FormatValue(bars, 0) + L" sł.  " + ChartScale::FormatValue(change, 2) + L"%";
        CRect label{to.x + 8, to.y - 8, to.x + 8 + g.GetTextExtent(text).cx + 10, to.y + 8};
        g.FillSolidRect(label, m_look.labelBack);
        g.SetTextColor(m_look.labelText);
        g.DrawText(text, label, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }

    int PriceDecimals() const { return ChartPainter::PriceDecimals({{}, m_prices.low, m_prices.high}); }

    void PaintCrosshair(CPoint point)
    {
        std::optional<ValueMap> under;
        if (m_layout.prices.PtInRect(point))
            under = m_prices;
        else if (m_layout.volume.PtInRect(point))
            under = m_volume;
        if (!under && !std::ranges::any_of(m_layout.panes, [&](const CRect& pane) { return pane.PtInRect(point); }))
            return;
        const Pen pen{Pen::Dot, 1, m_look.crosshair};
        g.DrawLine({point.x, m_client.top}, {point.x, m_layout.timeAxis.top}, pen);
        g.DrawLine({m_client.left, point.y}, {m_layout.valueAxis.left, point.y}, pen);
        g.SetTextColor(m_look.labelText);
        if (under) {
            const double value = under->Value(point.y);
            const std::wstring text = under->area == m_layout.volume ? ChartScale::FormatVolume(value)
                                                                     : ChartScale::FormatValue(value, PriceDecimals());
            CRect label{m_layout.valueAxis.left + 1, point.y - 8, m_layout.valueAxis.right, point.y + 8};
            g.FillSolidRect(label, m_look.labelBack);
            label.left += 5;
            g.DrawText(text, label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        const auto& bars = m_model.Bars();
        const double at = m_model.BarAtX(point.x - m_layout.prices.left, m_width);
        if (bars.empty() || at < 0.0 || at >= m_model.EndPosition())
            return;
        const std::wstring time = ChartScale::FormatBarTime(bars[m_model.BarAtPosition(at)].time, m_model.Period());
        const int width = g.GetTextExtent(time).cx + 12;
        CRect label{point.x - width / 2, m_layout.timeAxis.top + 1, point.x + width / 2, m_layout.timeAxis.bottom};
        g.FillSolidRect(label, m_look.labelBack);
        g.DrawText(time, label, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }

    Graphics& g;
    const ChartPainter::Frame* m_frame = nullptr;
    CRect m_client;
    const ChartModel& m_model;
    const ChartPainter::Look& m_look;
    const std::shared_ptr<const FrameBasis> m_basis;
    const ChartLayout& m_layout;
    const int m_width;
    const ChartModel::Range m_range;
    const ValueMap& m_prices;
    const ValueMap& m_volume;
    const std::vector<Column>& m_columns;
};

}   // namespace

int ChartPainter::Look::BodyWidth(double spacing) const
{
    const int width = std::max(1, bodyWidth);
    const double body = bodyInPercent ? spacing * std::min(width, 100) / 100.0 : width;
    return std::max(1, static_cast<int>(std::min(body, spacing)));
}

void ChartPainter::Paint(Graphics& graphics, const CRect& client, const ChartModel& model, const Frame& frame,
                         const Look& look)
{
    FramePainter(graphics, client, model, look).Paint(frame);
}

void ChartPainter::Paint(Graphics& graphics, const CRect& client, const ChartModel& model, const Frame& frame)
{
    Paint(graphics, client, model, frame, Look{});
}

ChartPainter::PriceScale ChartPainter::PriceScaleOf(const CRect& client, const ChartModel& model)
{
    const ValueMap& map = FrameBasis::Of(client, model)->prices;
    return {map.area, map.low, map.high};
}

int ChartPainter::PriceDecimals(const PriceScale& scale)
{
    return std::max(2, ChartScale::Decimals(ChartScale::NiceStep(scale.high - scale.low, 50)));
}
