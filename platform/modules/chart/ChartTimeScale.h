#pragma once
#include "platform/core/BarPeriod.h"
#include "platform/core/ChartTypes.h"

// Where a bar stands on a chart's time axis, in bar slots (one slot is one
// bar of the period), by the time-scale type:
// - transaction: bars follow one another, the bar's index;
// - linear: time itself, so nights and weekends take their room;
// - linear fixed: every weekday is the same stretch from the day's begin to
//   its end (fractions of a day); moments outside it are drawn at its edge
//   and weekends take no room;
// - volume: as transaction.
// On a transaction scale of intraday bars, sessions not connected leave
// empty slots between one day's last bar and the next day's first: half an
// hour of bars (at least kSessionGap), so that the break shows at every zoom,
// a sixteenth of a day's session even when weeks of bars fill the plot.
// Bars a day or longer have no day range: linear fixed is linear there, and
// months and years (of unequal length) follow one another.
class ChartTimeScale {
public:
    static constexpr double kSessionGap = 2.0;
    static constexpr std::int64_t kSessionGapMs = 30 * 60 * 1000;

    ChartTimeScale() = default;
    ChartTimeScale(ETimeAxisType type, const BarPeriod& period, double dayBegin, double dayEnd,
                   bool connectSessions = true);

    // The length of one bar of the period (trades count as minutes); 0 for
    // months and years, whose length varies.
    static std::int64_t SlotMs(const BarPeriod& period);

    // Bars follow one another: the position is the index.
    bool IsByIndex() const { return m_slotMs == 0 && m_sessionGap == 0.0; }
    // Bars follow one another, a gap between two sessions (SessionGap).
    bool IsByIndexWithGaps() const { return m_slotMs == 0 && m_sessionGap != 0.0; }
    // With gaps: the position of a bar at `time` that follows the bar at
    // `previousTime` placed at `previous`.
    double PositionAfter(double previous, const NDateTime& previousTime, const NDateTime& time) const;
    // The position of a bar at `time`, counted from `origin` (the first
    // bar's time); unused when IsByIndex.
    double PositionOf(const NDateTime& time, const NDateTime& origin) const;

private:
    ETimeAxisType m_type = etatTransaction;
    std::int64_t m_slotMs = 0;
    std::int64_t m_dayBeginMs = 0;
    std::int64_t m_dayEndMs = 0;
    double m_sessionGap = 0.0;
};
