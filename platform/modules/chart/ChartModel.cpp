/*
 * Holds a chart's bars and the view onto them, both measured in slots that are m_barWidth pixels
 * wide. The view is a right edge plus that width; while m_following is set the edge is derived
 * from the last bar, otherwise m_rightEdge holds it. An empty m_positions means that bar i sits in
 * slot i. After the bars change, PlaceBars must run before anything reads a slot, and NotifyLines
 * tells the line series from which bar to recompute.
 */
#include "platform/modules/chart/ChartModel.h"

#include "platform/modules/chart/ChartLineValues.h"
#include "platform/modules/chart/IChartLineSeries.h"

#include <algorithm>
#include <cmath>
#include <limits>

ChartModel::ChartModel() = default;

void ChartModel::SetTimeScale(const ChartTimeScale& scale)
{
    // A view moved away from the last bar keeps its bar at the right edge.
    const std::optional<ScrollPlace> place = GetScrollPlace();
    // The place was read first because slot numbers mean something else under the new scale, while
    // a bar's time stays valid.
    m_timeScale = scale;
    PlaceBars(0);
    if (place)
        ScrollToPlace(*place);
    Changed();
}

void ChartModel::PlaceBars(std::size_t first)
{
    if (m_timeScale.IsByIndex() || m_bars.empty()) {
        m_positions.clear();
        return;
    }
    m_positions.resize(m_bars.size());
    if (m_timeScale.IsByIndexWithGaps()) {
        // Each slot builds on the one before, so a change at `first` moves all later bars, and the
        // slots before `first` must already be right.
        for (std::size_t i = first; i < m_bars.size(); ++i)
            m_positions[i] =
                i == 0 ? 0.0 : m_timeScale.PositionAfter(m_positions[i - 1], m_bars[i - 1].time, m_bars[i].time);
        return;
    }
    const NDateTime origin = m_bars.front().time;
    for (std::size_t i = first; i < m_bars.size(); ++i) {
        // A slot never goes back, whatever the times say.
        const double at = m_timeScale.PositionOf(m_bars[i].time, origin);
        m_positions[i] = i == 0 ? 0.0 : std::max(at, m_positions[i - 1]);
    }
}

// One slot past the start of the last bar: 100 bars placed by index end at 100.
double ChartModel::EndPosition() const
{
    return m_bars.empty() ? 0.0 : PositionOf(m_bars.size() - 1) + 1.0;
}

std::size_t ChartModel::BarAtPosition(double position) const
{
    if (m_bars.empty())
        return 0;
    if (m_positions.empty())
        return static_cast<std::size_t>(std::clamp(std::floor(position), 0.0, static_cast<double>(m_bars.size() - 1)));
    // Finds the last bar starting at or before the position: with slots 0, 1 and 5, position 3.2
    // lies in the gap and gives bar 1. The search needs slots that never decrease.
    const auto after = std::upper_bound(m_positions.begin(), m_positions.end(), position);
    return after == m_positions.begin() ? 0 : static_cast<std::size_t>(after - m_positions.begin() - 1);
}

void ChartModel::SetChartType(EChartType type)
{
    m_chartType = type == ectNone ? ectCandle : type;
    Changed();
}

void ChartModel::SetBars(std::vector<PriceBar> bars)
{
    m_bars = std::move(bars);
    m_hasVolume = std::ranges::any_of(m_bars, [](const PriceBar& bar) { return bar.volume > 0.0; });
    m_hasOpenInterest = std::ranges::any_of(m_bars, [](const PriceBar& bar) { return bar.openInterest > 0.0; });
    PlaceBars(0);
    NotifyLines(0);
    Changed();
}

bool ChartModel::AddTrade(const NDateTime& time, double price, double volume, double openInterest)
{
    const std::size_t before = m_bars.size();
    if (!m_period.AddTrade(m_bars, time, price, volume, openInterest))
        return false;
    m_hasVolume = m_hasVolume || volume > 0.0;
    m_hasOpenInterest = m_hasOpenInterest || openInterest > 0.0;
    Changed();
    if (m_bars.size() > kMaxBars) {
        // Drops a tenth of the limit beyond the excess, so that the costly full pass comes once in
        // many new bars. Were the limit 1000, the 1001st bar would drop 101 and leave 900.
        // DropOldest places the bars and notifies the lines itself.
        DropOldest(m_bars.size() - kMaxBars + kMaxBars / 10);
        return true;
    }
    // With 100 bars before the trade, a new bar means a change from index 100 on; otherwise the
    // trade went into bar 99.
    const std::size_t changed = m_bars.size() > before ? before : before - 1;
    PlaceBars(changed);
    NotifyLines(changed);
    return true;
}

void ChartModel::DropOldest(std::size_t count)
{
    // The slot of the first bar that stays, read before the erase renumbers the bars. A scrolled
    // view moves back by as much to keep its bars in sight; a following one derives its edge
    // anyway.
    const double shift = PositionOf(count);
    m_bars.erase(m_bars.begin(), m_bars.begin() + static_cast<std::ptrdiff_t>(count));
    PlaceBars(0);
    NotifyLines(0);
    if (!m_following)
        m_rightEdge -= shift;
}

void ChartModel::AddLineSeries(std::shared_ptr<IChartLineSeries> series)
{
    // The series computes over all the bars before it joins the list, as NotifyLines reports only
    // later changes.
    series->OnBarsChanged(m_bars, 0);
    m_lines.push_back(std::move(series));
    Changed();
}

bool ChartModel::RemoveLineSeries(const IChartLineSeries* series)
{
    Changed();
    return std::erase_if(m_lines, [series](const auto& line) { return line.get() == series; }) > 0;
}

void ChartModel::RecomputeLineSeries(IChartLineSeries& series)
{
    series.OnBarsChanged(m_bars, 0);
    Changed();
}

void ChartModel::SetVerticalMargins(unsigned topPercent, unsigned bottomPercent)
{
    m_topMargin = topPercent;
    m_bottomMargin = bottomPercent;
    Changed();
}

void ChartModel::SetHorizontalMargins(unsigned leftPercent, unsigned rightPercent)
{
    // Some plot always stays.
    m_leftMargin = std::min(leftPercent, 90u);
    // The left margin is served first: 60 and 50 become 60 and 30, which keeps a tenth of the
    // width for the plot.
    m_rightMargin = std::min(rightPercent, 90u - m_leftMargin);
    Changed();
}

void ChartModel::NotifyLines(std::size_t firstChanged)
{
    for (const auto& line : m_lines)
        line->OnBarsChanged(m_bars, firstChanged);
}

double ChartModel::RightEdge() const
{
    return m_following ? EndPosition() + kRightMargin : m_rightEdge;
}

ChartModel::Range ChartModel::VisibleRange(int width) const
{
    if (m_bars.empty() || width <= 0)
        return {};
    const double right = RightEdge();
    // 600 pixels at 6 a slot show 100 slots, so a right edge of 500 puts the left one at 400.
    const double left = right - width / m_barWidth;
    const double count = static_cast<double>(m_bars.size());
    Range range;
    if (m_positions.empty()) {
        range.first = static_cast<std::size_t>(std::clamp(std::floor(left), 0.0, count));
        range.last = static_cast<std::size_t>(std::clamp(std::ceil(right), 0.0, count));
        return range;
    }
    // A bar shows while its slot reaches into the view.
    range.first = static_cast<std::size_t>(std::lower_bound(m_positions.begin(), m_positions.end(), left - 1.0) -
                                           m_positions.begin());
    range.last = static_cast<std::size_t>(std::lower_bound(m_positions.begin(), m_positions.end(), right) -
                                          m_positions.begin());
    range.last = std::max(range.first, range.last);
    return range;
}

double ChartModel::XOfBar(std::size_t bar, int width) const
{
    return XOfBar(bar, width, RightEdge());
}

double ChartModel::BarAtX(double x, int width) const
{
    // The result is a fractional slot and may lie before the first bar or past the last;
    // BarIndexAtX turns it into a valid index when there are bars.
    return RightEdge() - (width - x) / m_barWidth;
}

std::size_t ChartModel::BarIndexAtX(double x, int width) const
{
    return BarAtPosition(BarAtX(x, width));
}

void ChartModel::Pan(double pixels)
{
    SetRightEdge(RightEdge() - pixels / m_barWidth);
}

void ChartModel::SetRightEdge(double edge)
{
    const double count = EndPosition();
    // At least a few bars stay in view on either side.
    m_rightEdge = std::clamp(edge, std::min(count, 2.0), count + kRightMargin);
    // Scrolling to the far end turns following on again, so new bars move the view once more.
    m_following = m_rightEdge >= count + kRightMargin;
    m_fitted = false;
    Changed();
}

std::optional<ChartModel::ScrollPlace> ChartModel::GetScrollPlace() const
{
    if (m_following || m_bars.empty())
        return std::nullopt;
    const std::size_t bar = BarAtPosition(m_rightEdge);
    // With the edge at 7.5 and its bar in slot 5, the offset is 2.5.
    return ScrollPlace{m_bars[bar].time, m_rightEdge - PositionOf(bar)};
}

void ChartModel::ScrollToPlace(const ScrollPlace& place)
{
    if (m_bars.empty() || !place.time.IsValid())
        return;
    const std::size_t begun = BarsBegunBy(place.time);
    // The last bar begun by that time carries the offset, or the first bar when none has begun.
    // SetRightEdge may still limit the edge.
    SetRightEdge(PositionOf(begun == 0 ? 0 : begun - 1) + place.offset);
}

// `from` must not exceed the number of bars, and the bars before it are taken as begun. From 0,
// with ten of 100 bars begun, the steps try 0, 1, 3, 7 and 15; bar 15 begins later, so the search
// covers 8 up to 15 and returns 10.
std::size_t ChartModel::BarsBegunBy(const NDateTime& time, std::size_t from) const
{
    // Steps doubling from `from` until a bar begins later, then a search
    // between the last two steps.
    std::size_t low = from;
    std::size_t high = from;
    for (std::size_t step = 1; high < m_bars.size() && !(time < m_bars[high].time); step *= 2) {
        low = high + 1;
        high += step;
    }
    high = std::min(high, m_bars.size());
    const auto after = std::upper_bound(m_bars.begin() + static_cast<std::ptrdiff_t>(low),
                                        m_bars.begin() + static_cast<std::ptrdiff_t>(high), time,
                                        [](const NDateTime& at, const PriceBar& bar) { return at < bar.time; });
    return static_cast<std::size_t>(after - m_bars.begin());
}

void ChartModel::Zoom(double factor, double x, int width)
{
    const double anchor = BarAtX(x, width);
    const double newWidth = std::clamp(m_barWidth * factor, kMinBarWidth, kMaxBarWidth);
    // Keeps the slot under x in place: at width 600, x 300 and edge 500, going from 6 to 12 pixels
    // a slot keeps slot 450 there and moves the edge to 475. A following view stays at the last
    // bar instead.
    if (!m_following)
        m_rightEdge = anchor + (width - x) / newWidth;
    m_barWidth = newWidth;
    m_fitted = false;
    Changed();
}

void ChartModel::ZoomToRange(double x1, double x2, int width)
{
    const double first = BarAtX(std::min(x1, x2), width);
    const double last = BarAtX(std::max(x1, x2), width);
    if (width <= 0 || last - first <= 0.0)
        return;
    // When the limits change the width, the selection's right end still holds and only the left
    // end of the view differs.
    m_barWidth = std::clamp(width / (last - first), kMinBarWidth, kMaxBarWidth);
    m_rightEdge = last;
    m_following = false;
    m_fitted = false;
    Changed();
}

void ChartModel::ResetView()
{
    m_barWidth = kDefaultBarWidth;
    m_following = true;
    m_fitted = false;
    Changed();
}

void ChartModel::FitAllBars(int width)
{
    if (m_bars.empty() || width <= 0)
        return;
    // With too many bars for the smallest width, the limit wins and the oldest stay out of view on
    // the left.
    m_barWidth = std::clamp(width / (EndPosition() + kRightMargin), kMinBarWidth, kMaxBarWidth);
    m_following = true;
    m_fitted = true;
    Changed();
}

void ChartModel::SetBarWidth(double width)
{
    m_barWidth = std::clamp(width, kMinBarWidth, kMaxBarWidth);
    m_fitted = false;
    Changed();
}

void ChartModel::ShowSameBars(int fromWidth, int toWidth)
{
    if (fromWidth <= 0 || toWidth <= 0)
        return;
    if (m_fitted)
        return FitAllBars(toWidth);
    // Going from 600 to 900 pixels turns a width of 6 into 9, which still shows 100 slots unless a
    // limit applies.
    m_barWidth = std::clamp(m_barWidth * toWidth / fromWidth, kMinBarWidth, kMaxBarWidth);
    Changed();
}

ChartModel::ValueRange ChartModel::PriceRange(Range range) const
{
    if (m_fixedRange)
        return *m_fixedRange;
    if (range.IsEmpty())
        return {};
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (std::size_t i = range.first; i < range.last; ++i) {
        low = std::min(low, m_bars[i].low);
        high = std::max(high, m_bars[i].high);
    }
    return PriceRange(range, low, high);
}

// Takes the low and high of the bars from the caller and widens them by the lines drawn over the
// prices, then by the margins.
ChartModel::ValueRange ChartModel::PriceRange(Range range, double low, double high) const
{
    if (m_fixedRange)
        return *m_fixedRange;
    if (range.IsEmpty())
        return {};
    for (const auto& line : m_lines) {
        if (line->HasOwnPane())
            continue;
        for (std::size_t l = 0; l < line->GetLineCount(); ++l)
            ChartLineValues(*line, l).Widen(range.first, range.last, low, high);
    }
    const double span = high - low;
    // Prices from 100 to 200 with margins of 10 percent give 90 to 210.
    return {low - span * m_bottomMargin / 100.0, high + span * m_topMargin / 100.0};
}

ChartModel::ValueRange ChartModel::PaneRange(const IChartLineSeries& series, Range range) const
{
    // Starts inverted so that the first finite value replaces both ends. If low is still above
    // high after the loop, no value was found and the default range is returned.
    ValueRange values{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    if (!range.IsEmpty() && series.GetPaneRange(range.first, range.last, values.low, values.high))
        return values;
    for (std::size_t l = 0; l < series.GetLineCount(); ++l)
        ChartLineValues(series, l).Widen(range.first, range.last, values.low, values.high);
    return values.low <= values.high ? values : ValueRange{};
}
