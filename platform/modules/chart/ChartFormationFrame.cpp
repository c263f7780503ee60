#include "platform/modules/chart/ChartFormationFrame.h"

#include "platform/modules/chart/ChartModel.h"
#include "platform/modules/chart/ChartScale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kDayMs = 86'400'000.0;
// Enough recent records to find the regular spacing between nights.
constexpr std::size_t kSpacingSample = 20;
// The share of a gap's room where each side's times go on at the interval.
constexpr double kSideShare = 0.45;

// How a stretch between two neighbouring records maps times to slots, as
// four points joined by straight lines: straight from one record to the
// other when the axis has room for the time between them at the interval
// (a linear axis); else each side at the interval for kSideShare of the
// room, and the rest of the time across the middle.
struct Gap {
    std::array<double, 4> times;
    std::array<double, 4> slots;
};

Gap MakeGap(double fromTime, double fromSlot, double toTime, double toSlot, double interval)
{
    const double room = toSlot - fromSlot;
    if (room <= 0.0 || toTime - fromTime <= room * interval)
        return {{fromTime, fromTime, toTime, toTime}, {fromSlot, fromSlot, toSlot, toSlot}};
    const double side = kSideShare * room;
    return {{fromTime, fromTime + side * interval, toTime - side * interval, toTime},
            {fromSlot, fromSlot + side, toSlot - side, toSlot}};
}

// The value on `to` of the point `value` lies at on `from` (both rising).
double Along(const std::array<double, 4>& from, const std::array<double, 4>& to, double value)
{
    std::size_t k = 0;
    while (k < 2 && value > from[k + 1])
        ++k;
    const double span = from[k + 1] - from[k];
    return span > 0.0 ? to[k] + (value - from[k]) / span * (to[k + 1] - to[k]) : to[k];
}

}   // namespace

ChartFormationFrame::ChartFormationFrame(const ChartModel& model, const CRect& client)
    : m_model(model), m_layout(ChartLayout::Make(client, model)), m_scale(ChartPainter::PriceScaleOf(client, model)),
      m_intervalMs(static_cast<double>(ChartTimeScale::SlotMs(model.Period())))
{
    if (m_intervalMs > 0.0)
        return;
    // Months and years differ in length: the shortest step among the last
    // records is one period; longer ones cross a night or a weekend.
    const auto& bars = model.Bars();
    const std::size_t from = bars.size() > kSpacingSample ? bars.size() - kSpacingSample : 0;
    for (std::size_t i = from + 1; i < bars.size(); ++i) {
        const double step = RecordTime(i) - RecordTime(i - 1);
        if (step > 0.0 && (m_intervalMs == 0.0 || step < m_intervalMs))
            m_intervalMs = step;
    }
    if (m_intervalMs == 0.0)
        m_intervalMs = kDayMs;
}

double ChartFormationFrame::RecordTime(std::size_t index) const
{
    return static_cast<double>(m_model.Bars()[index].time.GetMilliseconds());
}

std::size_t ChartFormationFrame::RecordCount() const
{
    return m_model.Bars().size();
}

std::size_t ChartFormationFrame::RecordAtOrBefore(double time) const
{
    const auto& bars = m_model.Bars();
    const auto after = std::upper_bound(bars.begin(), bars.end(), time, [](double t, const PriceBar& bar) {
        return t < static_cast<double>(bar.time.GetMilliseconds());
    });
    return after == bars.begin() ? 0 : static_cast<std::size_t>(after - bars.begin()) - 1;
}

double ChartFormationFrame::RecordPositionOf(double time) const
{
    const std::size_t count = RecordCount();
    if (count == 0)
        return time / m_intervalMs;
    if (time <= RecordTime(0))
        return (time - RecordTime(0)) / m_intervalMs;
    const double last = static_cast<double>(count - 1);
    if (time >= RecordTime(count - 1))
        return last + (time - RecordTime(count - 1)) / m_intervalMs;
    const std::size_t i = RecordAtOrBefore(time);
    return static_cast<double>(i) + (time - RecordTime(i)) / (RecordTime(i + 1) - RecordTime(i));
}

double ChartFormationFrame::TimeOfRecordPosition(double position) const
{
    const std::size_t count = RecordCount();
    if (count == 0)
        return position * m_intervalMs;
    if (position <= 0.0)
        return RecordTime(0) + position * m_intervalMs;
    const double last = static_cast<double>(count - 1);
    if (position >= last)
        return RecordTime(count - 1) + (position - last) * m_intervalMs;
    const auto i = static_cast<std::size_t>(position);
    return RecordTime(i) + (position - static_cast<double>(i)) * (RecordTime(i + 1) - RecordTime(i));
}

double ChartFormationFrame::SlotOfTime(double time) const
{
    const std::size_t count = RecordCount();
    if (count == 0)
        return time / m_intervalMs;
    if (time <= RecordTime(0))
        return m_model.PositionOf(0) - (RecordTime(0) - time) / m_intervalMs;
    if (time >= RecordTime(count - 1))
        return m_model.PositionOf(count - 1) + (time - RecordTime(count - 1)) / m_intervalMs;
    const std::size_t i = RecordAtOrBefore(time);
    const Gap gap = MakeGap(RecordTime(i), m_model.PositionOf(i), RecordTime(i + 1), m_model.PositionOf(i + 1), m_intervalMs);
    return Along(gap.times, gap.slots, time);
}

double ChartFormationFrame::TimeOfSlot(double slot) const
{
    const std::size_t count = RecordCount();
    if (count == 0)
        return slot * m_intervalMs;
    if (slot <= m_model.PositionOf(0))
        return RecordTime(0) - (m_model.PositionOf(0) - slot) * m_intervalMs;
    const double lastSlot = m_model.PositionOf(count - 1);
    if (slot >= lastSlot)
        return RecordTime(count - 1) + (slot - lastSlot) * m_intervalMs;
    // The last record whose slot is at or before `slot`.
    std::size_t low = 0;
    std::size_t high = count - 1;
    while (high - low > 1) {
        const std::size_t mid = (low + high) / 2;
        (m_model.PositionOf(mid) <= slot ? low : high) = mid;
    }
    const Gap gap = MakeGap(RecordTime(low), m_model.PositionOf(low), RecordTime(low + 1), m_model.PositionOf(low + 1),
                            m_intervalMs);
    return Along(gap.slots, gap.times, slot);
}

double ChartFormationFrame::TimeToX(double time) const
{
    const double width = m_layout.PlotWidth();
    const double slot = SlotOfTime(time);
    return m_layout.prices.left + width - (m_model.RightEdge() - slot - 0.5) * m_model.BarWidth();
}

double ChartFormationFrame::XToTime(double x) const
{
    const double width = m_layout.PlotWidth();
    const double slot = m_model.RightEdge() - (width - (x - m_layout.prices.left)) / m_model.BarWidth() - 0.5;
    return TimeOfSlot(slot);
}

double ChartFormationFrame::ValueToY(double value) const
{
    const double share = (value - m_scale.low) / (m_scale.high - m_scale.low);
    return m_scale.area.bottom - 1 - share * (m_scale.area.Height() - 1);
}

double ChartFormationFrame::YToValue(double y) const
{
    const double rows = std::max(1, m_scale.area.Height() - 1);
    return m_scale.low + (m_scale.area.bottom - 1 - y) * (m_scale.high - m_scale.low) / rows;
}

double ChartFormationFrame::RecordPrice(std::size_t index, Price price) const
{
    const PriceBar& bar = m_model.Bars()[index];
    switch (price) {
    case Price::Open: return bar.open;
    case Price::High: return bar.high;
    case Price::Low: return bar.low;
    case Price::Close: break;
    }
    return bar.close;
}

int ChartFormationFrame::ValuePrecision() const
{
    // One decimal finer than the axis's finest round step.
    const double step = ChartScale::NiceStep(m_scale.high - m_scale.low, std::max(1, m_scale.area.Height() / 4));
    return std::clamp(ChartScale::Decimals(step), 2, 6);
}
