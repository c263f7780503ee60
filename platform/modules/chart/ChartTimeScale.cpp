/*
 * Turns bar times into positions counted in slots. The constructor settles the mode: a slot length
 * of 0 means bars are placed by index, with or without session gaps, and any other length means
 * they are placed by time. PositionOf serves the timed modes, measuring from an origin, while
 * PositionAfter builds each position from the bar before it.
 */
#include "platform/modules/chart/ChartTimeScale.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int64_t kSecondMs = 1000;
constexpr std::int64_t kDayMs = 86'400'000;

// Rounds down for times before 1970 too, where plain division rounds towards zero: -1 by 7 gives
// -1, not 0. `by` must be positive.
std::int64_t FloorDiv(std::int64_t value, std::int64_t by) { return value / by - (value % by < 0 ? 1 : 0); }

// Weekdays from the Monday on or before day 0 of 1970 (a Thursday) up to `day`.
std::int64_t WeekdaysBefore(std::int64_t day)
{
    const std::int64_t fromMonday = day + 3;   // 1970-01-01 is the fourth day of its week
    const std::int64_t weeks = FloorDiv(fromMonday, 7);
    // Saturday and Sunday are capped at 5, the same count as the Monday after them: days 2, 3 and
    // 4 all give 5, so a weekend adds no length.
    return weeks * 5 + std::min<std::int64_t>(fromMonday - weeks * 7, 5);
}

} // namespace

std::int64_t ChartTimeScale::SlotMs(const BarPeriod& period)
{
    const std::int64_t count = std::max(1u, period.Multiplicity());
    switch (static_cast<int>(period.Interval())) {
    case 2: return count * kSecondMs;
    case 1:
    case 3: return count * 60 * kSecondMs;
    case 4: return count * 3600 * kSecondMs;
    case 5: return count * kDayMs;
    case 6: return count * 7 * kDayMs;
    default: return 0;
    }
}

ChartTimeScale::ChartTimeScale(ETimeAxisType type, const BarPeriod& period, double dayBegin, double dayEnd,
                               bool connectSessions)
    : m_type(type)
{
    if (type != etatLinear && type != etatLinearFixed) {
        if (type == etatTransaction && !connectSessions && period.IsIntraday()) {
            // Half an hour in slots, but at least kSessionGap: 5-minute bars get 6, hourly bars
            // get 2.
            const std::int64_t slot = SlotMs(period);
            m_sessionGap = slot > 0 ? std::max(kSessionGap, std::round(static_cast<double>(kSessionGapMs) / slot))
                                    : kSessionGap;
        }
        // The slot length stays 0 here, which is how IsByIndex and IsByIndexWithGaps know these
        // scales.
        return;
    }
    m_slotMs = SlotMs(period);
    // Bars that are not intraday, or a day whose begin is not before its end, fall back to the
    // plain linear scale.
    if (type == etatLinearFixed && period.IsIntraday() && dayBegin < dayEnd) {
        m_dayBeginMs = std::llround(std::clamp(dayBegin, 0.0, 1.0) * kDayMs);
        m_dayEndMs = std::llround(std::clamp(dayEnd, 0.0, 1.0) * kDayMs);
    } else {
        m_type = etatLinear;
    }
}

double ChartTimeScale::PositionOf(const NDateTime& time, const NDateTime& origin) const
{
    // Without a slot length there is nothing to divide by.
    if (m_slotMs == 0)
        return 0.0;
    if (m_type == etatLinear)
        return static_cast<double>(time.GetMilliseconds() - origin.GetMilliseconds()) / m_slotMs;
    const auto dayTime = [this](const NDateTime& moment) {
        const std::int64_t day = FloorDiv(moment.GetMilliseconds(), kDayMs);
        const std::int64_t inDay = std::clamp(moment.GetMilliseconds() - day * kDayMs, m_dayBeginMs, m_dayEndMs);
        // Full weekdays before, plus the time into this one. A day from 0.375 to 17/24 lasts 8
        // hours, or 96 slots of 5 minutes; a bar at 18:00 is held at the day's end.
        return static_cast<double>(WeekdaysBefore(day) * (m_dayEndMs - m_dayBeginMs) + inDay - m_dayBeginMs);
    };
    return (dayTime(time) - dayTime(origin)) / static_cast<double>(m_slotMs);
}

double ChartTimeScale::PositionAfter(double previous, const NDateTime& previousTime, const NDateTime& time) const
{
    // A session changes with the calendar day, so a weekend leaves the same gap as a single night.
    const bool newSession =
        FloorDiv(time.GetMilliseconds(), kDayMs) != FloorDiv(previousTime.GetMilliseconds(), kDayMs);
    return previous + 1.0 + (newSession ? m_sessionGap : 0.0);
}
