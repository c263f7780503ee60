#include "platform/modules/chart/ChartFormationFrame.h"

#include "platform/modules/chart/ChartModel.h"
#include "platform/modules/chart/ChartScale.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDayMs = 86'400'000.0;
// Enough recent records to find the regular spacing between nights.
constexpr std::size_t kSpacingSample = 20;

}   // namespace

ChartFormationFrame::ChartFormationFrame(const ChartModel& model, const CRect& client)
    : m_model(model), m_layout(ChartLayout::Make(client, model)), m_scale(ChartPainter::PriceScaleOf(client, model))
{
    // The shortest step among the last records is one period; longer ones
    // cross a night or a weekend.
    const auto& bars = model.Bars();
    const std::size_t from = bars.size() > kSpacingSample ? bars.size() - kSpacingSample : 0;
    for (std::size_t i = from + 1; i < bars.size(); ++i) {
        const double step = RecordTime(i) - RecordTime(i - 1);
        if (step > 0.0 && (m_spacingMs == 0.0 || step < m_spacingMs))
            m_spacingMs = step;
    }
    if (m_spacingMs == 0.0)
        m_spacingMs = kDayMs;
}

double ChartFormationFrame::RecordTime(std::size_t index) const
{
    return static_cast<double>(m_model.Bars()[index].time.GetMilliseconds());
}

std::size_t ChartFormationFrame::RecordCount() const
{
    return m_model.Bars().size();
}

double ChartFormationFrame::RecordPositionOf(double time) const
{
    const std::size_t count = RecordCount();
    if (count == 0)
        return time / m_spacingMs;
    if (time <= RecordTime(0))
        return (time - RecordTime(0)) / m_spacingMs;
    const double last = static_cast<double>(count - 1);
    if (time >= RecordTime(count - 1))
        return last + (time - RecordTime(count - 1)) / m_spacingMs;
    // The last record at or before the time; the next one is later.
    const auto& bars = m_model.Bars();
    const auto after = std::upper_bound(bars.begin(), bars.end(), time, [](double t, const PriceBar& bar) {
        return t < static_cast<double>(bar.time.GetMilliseconds());
    });
    const auto i = static_cast<std::size_t>(after - bars.begin()) - 1;
    return static_cast<double>(i) + (time - RecordTime(i)) / (RecordTime(i + 1) - RecordTime(i));
}

double ChartFormationFrame::TimeOfRecordPosition(double position) const
{
    const std::size_t count = RecordCount();
    if (count == 0)
        return position * m_spacingMs;
    if (position <= 0.0)
        return RecordTime(0) + position * m_spacingMs;
    const double last = static_cast<double>(count - 1);
    if (position >= last)
        return RecordTime(count - 1) + (position - last) * m_spacingMs;
    const auto i = static_cast<std::size_t>(position);
    return RecordTime(i) + (position - static_cast<double>(i)) * (RecordTime(i + 1) - RecordTime(i));
}

double ChartFormationFrame::SlotOfRecordPosition(double position) const
{
    const std::size_t count = RecordCount();
    if (count == 0 || position <= 0.0)
        return position;
    const double last = static_cast<double>(count - 1);
    if (position >= last)
        return m_model.PositionOf(count - 1) + (position - last);
    const auto i = static_cast<std::size_t>(position);
    const double share = position - static_cast<double>(i);
    return m_model.PositionOf(i) + share * (m_model.PositionOf(i + 1) - m_model.PositionOf(i));
}

double ChartFormationFrame::RecordPositionOfSlot(double slot) const
{
    const std::size_t count = RecordCount();
    if (count == 0 || slot <= m_model.PositionOf(0))
        return slot - (count == 0 ? 0.0 : m_model.PositionOf(0));
    const double lastSlot = m_model.PositionOf(count - 1);
    if (slot >= lastSlot)
        return static_cast<double>(count - 1) + (slot - lastSlot);
    // The last record whose slot is at or before `slot`.
    std::size_t low = 0;
    std::size_t high = count - 1;
    while (high - low > 1) {
        const std::size_t mid = (low + high) / 2;
        (m_model.PositionOf(mid) <= slot ? low : high) = mid;
    }
    const double from = m_model.PositionOf(low);
    const double to = m_model.PositionOf(low + 1);
    return static_cast<double>(low) + (to > from ? (slot - from) / (to - from) : 0.0);
}

double ChartFormationFrame::TimeToX(double time) const
{
    const double width = m_layout.PlotWidth();
    const double slot = SlotOfRecordPosition(RecordPositionOf(time));
    return m_layout.prices.left + width - (m_model.RightEdge() - slot - 0.5) * m_model.BarWidth();
}

double ChartFormationFrame::XToTime(double x) const
{
    const double width = m_layout.PlotWidth();
    const double slot = m_model.RightEdge() - (width - (x - m_layout.prices.left)) / m_model.BarWidth() - 0.5;
    return TimeOfRecordPosition(RecordPositionOfSlot(slot));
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
