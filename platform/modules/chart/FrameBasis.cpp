/*
 * Turns a chart model and a client rectangle into ready pixel geometry: bars gathered into
 * columns, value scales, runs of rows, line rows, ticks and labels. The constructor does nearly
 * all of it in one fixed order, since the price scale and the columns from the first step feed the
 * later ones. The model keeps the result between paints, and a new one is built when the rectangle
 * differs. Two parts wait until a painter asks, the column colours and the places of alert marks,
 * and each is remembered with the input it was made from.
 */
#include "platform/modules/chart/FrameBasis.h"

#include "platform/modules/chart/ChartLineValues.h"
#include "platform/modules/chart/ChartScale.h"
#include "platform/modules/chart/FormationSymbolsContainer.h"
#include "platform/modules/chart/IChartLineSeries.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

constexpr int kTimeLabelSpacing = 90;
constexpr int kValueTickSpacing = 36;
constexpr double kPricePadding = 0.06;
// The instrument and interval above the prices, with a gap below them.
constexpr int kTitleHeight = 36;
constexpr std::int64_t kDayMs = 86'400'000;

}   // namespace

// Each initialiser leans on those before it: width comes from layout, and range from width. The
// members are declared in this same order, which is what decides the order of initialisation, so
// keep the two in step.
FrameBasis::FrameBasis(const CRect& client, const ChartModel& model)
    : client(client), layout(ChartLayout::Make(client, model)), width(layout.PlotWidth()),
      range(model.VisibleRange(width)), rightEdge(model.RightEdge())
{
    // Comes first because it fills columns and sets the price and volume scales, which the steps
    // below read.
    GatherColumns(model);
    if (model.BarWidth() < kColumnModeWidth)
        MakeColumnRuns(model);
    // Must run before MakeLabels, which makes ticks from the map and the shown flag set here for
    // each series.
    MakeSeriesRows(model);
    MakeLabels(model);
    MakeTimeLabels(model);
    MakeSessionLines(model);
}

std::shared_ptr<const FrameBasis> FrameBasis::Of(const CRect& client, const ChartModel& model)
{
    // The model holds its cache as the base type, so the cast yields null both for no cache and
    // for one of another kind; either way a new basis is made.
    auto kept = std::dynamic_pointer_cast<const FrameBasis>(model.GetPaintCache());
    if (kept && kept->client == client)
        return kept;
    kept = std::make_shared<const FrameBasis>(client, model);
    model.KeepPaintCache(kept);
    return kept;
}

std::span<const COLORREF> FrameBasis::SpanColors(const ChartPainter::Look& look) const
{
    // The order must follow the ColumnColor enumerators Up, Down and Line, since the loop below
    // uses them as indexes.
    const std::array<COLORREF, 3> colors{look.up, look.down, look.line};
    // The size test is needed besides the colours: a look of three zero colours equals the initial
    // m_colorsOf, and without it the first call would return an empty list for columns that exist.
    if (m_colorsOf != colors || m_spanColors.size() != spanColors.size()) {
        m_colorsOf = colors;
        m_spanColors.resize(spanColors.size());
        for (std::size_t i = 0; i < spanColors.size(); ++i)
            m_spanColors[i] = colors[static_cast<std::size_t>(spanColors[i])];
    }
    return m_spanColors;
}

std::span<const FrameBasis::PlacedMark>
FrameBasis::AlertMarkPlaces(const ChartModel& model, const std::vector<ChartPainter::Frame::AlertMark>& marks) const
{
    if (marks == m_marksOf)
        return m_placedMarks;
    // Stored before the empty range is checked, so that asking again with the same marks returns
    // the empty list at once.
    m_marksOf = marks;
    m_placedMarks.clear();
    const auto& bars = model.Bars();
    if (range.IsEmpty())
        return m_placedMarks;
    // Between a bar and the symbol.
    constexpr int kGap = 3;
    // Marks are placed by their centre, so half a symbol is added to the gap to keep the symbol's
    // edge, not its middle, off the bar.
    constexpr int kHalf = FormationSymbolsContainer::kSymbolSize / 2;
    // Marks come in the order they fired: each bar is looked for from the
    // last one found on.
    std::size_t begun = 0;
    NDateTime last;
    for (const ChartPainter::Frame::AlertMark& mark : marks) {
        // A mark older than the one before breaks the ascending order, so the search starts over
        // from the first bar.
        if (mark.time < last)
            begun = 0;
        last = mark.time;
        // The bar the alert fired in: the last one begun by then.
        begun = model.BarsBegunBy(mark.time, begun);
        // Wraps round when begun is 0, which is why the test below checks begun before it looks at
        // index.
        const std::size_t index = begun - 1;
        if (begun == 0 || index < range.first || index >= range.last)
            continue;
        const PriceBar& bar = bars[index];
        // Rows grow downwards: adding to the low's row goes below the bar, subtracting from the
        // high's row goes above it.
        const int y = mark.buy ? prices.Y(bar.low) + kGap + kHalf : prices.Y(bar.high) - kGap - kHalf;
        m_placedMarks.push_back({{X(model, index), y}, mark.buy});
    }
    return m_placedMarks;
}

void FrameBasis::GatherColumns(const ChartModel& model)
{
    // One pass over the visible bars: their columns, and the extremes of
    // all of them for the scales.
    double low = std::numeric_limits<double>::max();
    // lowest() and not min(), which for a double is the smallest positive value and would beat
    // negative highs.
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
        // Relies on bars of one pixel being neighbours. Bars at x 10, 10 and 11 give two columns,
        // the first holding two bars.
        if (column && column->x == x) {
            column->Add(i, bar);
            continue;
        }
        if (column)
            columns.push_back(*column);
        column.emplace(x, i, bar);
    }
    // The last column is still held when the loop ends and would be lost without this.
    if (column)
        columns.push_back(*column);
    const auto values = model.PriceRange(range, low, high);
    CRect priceArea = layout.prices;
    // Only the scale gives up the title band; layout.prices keeps its full height for clipping and
    // column bottoms. A pane lower than the band gets an area of no height instead of an inverted
    // one.
    priceArea.top = std::min(priceArea.bottom, priceArea.top + kTitleHeight);
    // The padding is a share of the range at either end: 100 to 200 becomes 94 to 206.
    prices = ValueMap::Padded(priceArea, values.low, values.high, kPricePadding);
    // Volumes stand on zero with no padding. The floor of 1 keeps the scale from dividing by zero
    // when no visible bar has volume.
    volume = ValueMap{layout.volume, 0.0, std::max(most, 1.0)};
}

void FrameBasis::MakeColumnRuns(const ChartModel& model)
{
    // Rising and falling columns in one call: one pass over their rows.
    const int left = ColumnsLeft();
    // One entry per pixel from the first column to the last, both included: x 12 to 20 gives 9.
    // Pixels without bars keep the default entry, so that position and x stay in step.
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
            // Plain column types pass false here and so take the line colour; the coloured type
            // alone can fall.
            addSpan(column.x, top, bottom, type == ectColumnColored && column.close < column.open);
            break;
        }
        default:
            // The bottom is exclusive, so the added row keeps a column whose high and low share a
            // row visible.
            addSpan(column.x, prices.Y(column.high), prices.Y(column.low) + 1, column.close < column.open);
            break;
        }
        volumeRuns[static_cast<std::size_t>(column.x - left)] = {volume.Y(column.volume), layout.volume.bottom};
    }
}

void FrameBasis::MakeSeriesRows(const ChartModel& model)
{
    std::size_t pane = 0;
    for (const auto& source : model.LineSeries()) {
        // One entry per source, even for a pane with no room, because the painter pairs this list
        // with the model's by index.
        SeriesRows& made = series.emplace_back();
        if (!source->HasOwnPane()) {
            made.map = prices;
        } else if (pane < layout.panes.size()) {
            const auto values = model.PaneRange(*source, range);
            made.map = ValueMap::Padded(layout.panes[pane++], values.low, values.high, kPricePadding);
        } else {
            // Leaves shown false and the lines empty, which later steps take as nothing to draw.
            continue;
        }
        made.shown = true;
        for (std::size_t l = 0; l < source->GetLineCount(); ++l)
            made.lines.push_back(MakeLineRows(ChartLineValues(*source, l), made.map));
    }
    // The overlays are drawn in turn over the prices, a pane's lines in
    // turn in it.
    std::vector<std::pair<LineRows*, int>> overlays;
    for (std::size_t i = 0; i < series.size(); ++i) {
        // Pointers into the lines are taken only in this second pass, when no more lines are added
        // that could move them.
        std::vector<std::pair<LineRows*, int>> lines;
        for (LineRows& line : series[i].lines)
            lines.emplace_back(&line, static_cast<int>(i));
        if (model.LineSeries()[i]->HasOwnPane())
            MarkHiddenLines(lines);
        else
            overlays.insert(overlays.end(), lines.begin(), lines.end());
    }
    MarkHiddenLines(overlays);
}

void FrameBasis::MarkHiddenLines(const std::vector<std::pair<LineRows*, int>>& inOrder)
{
    // Compares whole row lists and takes the first later match. If series 0 and 2 have equal rows,
    // the line of series 0 gets hiddenBy 2. Whether it may be skipped is left to the painter,
    // which knows how both are drawn.
    for (auto line = inOrder.begin(); line != inOrder.end(); ++line) {
        const auto later = std::find_if(line + 1, inOrder.end(),
                                        [&](const auto& other) { return other.first->rows == line->first->rows; });
        if (later != inOrder.end())
            line->first->hiddenBy = later->second;
    }
}

LineRows FrameBasis::MakeLineRows(const ChartLineValues& values, const ValueMap& map) const
{
    LineRows made;
    made.rows.reserve(columns.size());
    for (const Column& column : columns) {
        const double value = values.At(column.lastBar);
        // Infinite and not-a-number values get kNoRow, so rows keeps one entry for each column.
        made.rows.push_back(std::isfinite(value) ? map.Y(value) : kNoRow);
    }
    const auto& rows = made.rows;
    const auto first = std::ranges::find_if(rows, [](int row) { return row != kNoRow; }) - rows.begin();
    // One past the last column with a value: with 5 rows and the last value at index 3 this is 4.
    // With no values at all it is 0, and the test below returns before indexing columns.
    const auto last = rows.rend() - std::ranges::find_if(rows.rbegin(), rows.rend(), [](int row) { return row != kNoRow; });
    // Runs need at least two values, on consecutive pixels, with no gap between. Columns at x 10,
    // 11, 13, 14 span 5 pixels with 4 values and stay a polyline.
    if (last - first < 2 || columns[last - 1].x - columns[first].x + 1 != last - first ||
        std::find(rows.begin() + first, rows.begin() + last, kNoRow) != rows.begin() + last)
        return made;
    made.runsLeft = columns[first].x;
    made.runs.reserve(static_cast<std::size_t>(last - first));
    int previous = rows[first];
    for (auto i = first; i < last; ++i) {
        const int y = rows[i];
        // Each run reaches back to the row before, so steep moves stay joined: rows 5, 8, 6 give
        // the runs 5 to 6, 5 to 9 and 6 to 9, ends exclusive.
        made.runs.push_back({std::min(previous, y), std::max(previous, y) + 1});
        previous = y;
    }
    return made;
}

std::vector<ValueTick> FrameBasis::MakeTicks(const ChartModel& model, const ValueMap& map, bool prices) const
{
    std::vector<ValueTick> ticks;
    if (map.area.IsRectEmpty())
        return ticks;
    const double step = ChartScale::NiceStep(map.high - map.low, std::max(1, map.area.Height() / kValueTickSpacing));
    // A step that is not positive would keep the loop below from ending.
    if (step <= 0.0)
        return ticks;
    const int decimals = ChartScale::Decimals(step);
    // Plain values, but for prices on a percent scale with a first close to
    // measure from: the first visible one, or the first bar's.
    const std::size_t first = model.IsPercentFromFirstBar() ? 0 : range.first;
    // Zero stands for plain labels, which also keeps a first close of zero from being divided by.
    const double base = prices && model.IsPercentScale() && !range.IsEmpty() ? model.Bars()[first].close : 0.0;
    // Starts on the first multiple of step inside the scale: from 94 with step 20 that is 100. The
    // rows stay at round prices even on a percent scale; with base 50, the tick at 55 reads as 10
    // percent.
    for (double value = std::ceil(map.low / step) * step; value <= map.high; value += step) {
        ticks.push_back({map.Y(value), base == 0.0 ? ChartScale::FormatValue(value, decimals)
                                                   : ChartScale::FormatValue((value / base - 1.0) * 100.0, 2) + L"%"});
    }
    return ticks;
}

void FrameBasis::MakeLabels(const ChartModel& model)
{
    if (!range.IsEmpty()) {
        priceTicks = MakeTicks(model, prices, true);
        // Taken from the model's last bar, which may lie to the right of the view.
        lastClose = ChartScale::FormatValue(model.Bars().back().close,
                                            ChartPainter::PriceDecimals(model, {{}, prices.low, prices.high}));
    }
    for (std::size_t i = 0; i < series.size(); ++i)
        if (series[i].shown && model.LineSeries()[i]->HasOwnPane())
            series[i].ticks = MakeTicks(model, series[i].map, false);
    if (!layout.volume.IsRectEmpty())
        volumeTop = ChartScale::FormatVolume(volume.high);
}

void FrameBasis::MakeTimeLabels(const ChartModel& model)
{
    if (layout.timeAxis.IsRectEmpty())
        return;
    const int maxLabels = std::max(1, width / kTimeLabelSpacing);
    // Half the minimum, because subtracting the minimum itself from an x of zero or more would
    // overflow. The first label still passes the spacing test.
    int lastX = std::numeric_limits<int>::min() / 2;
    for (auto& label : ChartScale::TimeLabels(model.Bars(), range.first, range.last, model.Period(), maxLabels)) {
        // Neighbours closer than 60 pixels, two thirds of the usual spacing, are dropped in favour
        // of the earlier label.
        const int x = X(model, label.bar);
        // On a linear scale bars stand unevenly: labels keep their room.
        if (x - lastX < kTimeLabelSpacing * 2 / 3)
            continue;
        lastX = x;
        timeLabels.push_back({x, std::move(label.text)});
    }
}

void FrameBasis::MakeSessionLines(const ChartModel& model)
{
    if (!model.Period().IsIntraday() || range.IsEmpty())
        return;
    const auto& bars = model.Bars();
    int lastX = std::numeric_limits<int>::min() / 2;
    // Starts at 1 at the earliest because each bar is compared with the one before. The first
    // visible bar may thus be compared with one just outside the view.
    for (std::size_t i = std::max<std::size_t>(range.first, 1); i < range.last; ++i) {
        // Whole division gives day numbers: 86,399,999 ms is day 0 and 86,400,000 ms is day 1.
        if (bars[i].time.GetMilliseconds() / kDayMs == bars[i - 1].time.GetMilliseconds() / kDayMs)
            continue;
        // Moved left by half a bar, at least one pixel, to fall between the two days' bars and not
        // on the first one.
        const int x = X(model, i) - std::max(1, static_cast<int>(model.BarWidth() / 2));
        if (x - lastX < 12)
            continue;   // days narrower than a few pixels: no lines
        sessionLines.push_back(x);
        lastX = x;
    }
}
