#pragma once
#include "platform/core/Params.h"
#include "platform/core/PriceBar.h"

#include <span>
#include <vector>

// The bars of one interval and multiplicity: which bar a moment falls in,
// finer bars merged into these, and a trade added to a series of them.
// Intervals as IntervalTranslator names them: 1 trade (kept as one-minute
// bars), 2 second, 3 minute, 4 hour, 5 day, 6 week (from Monday), 7 month,
// 8 year; days, weeks, months and years are counted from 1970.
class BarPeriod {
public:
    BarPeriod(EInterval interval, unsigned multiplicity);

    EInterval Interval() const { return m_interval; }
    unsigned Multiplicity() const { return m_multiplicity; }
    // Bars shorter than a day.
    bool IsIntraday() const { return m_interval < 5; }

    // The start of the bar that holds `time`; empty for an empty time.
    NDateTime StartOf(const NDateTime& time) const;
    // The start of the bar after the one that holds `time`; empty for an
    // empty time.
    NDateTime StartOfNext(const NDateTime& time) const;

    // `bars` (oldest first, each within one bar of this period) merged into
    // bars of this period.
    std::vector<PriceBar> Aggregate(std::span<const PriceBar> bars) const;
    // Merges one finer bar into the last bar of `bars` or starts a new one.
    // A bar older than the last one is refused (false). The open interest
    // is the newest known.
    bool Add(std::vector<PriceBar>& bars, const PriceBar& bar) const;
    // A trade as a one-price bar, with the open interest after it (0: none).
    bool AddTrade(std::vector<PriceBar>& bars, const NDateTime& time, double price, double volume,
                  double openInterest = 0.0) const;

private:
    EInterval m_interval;
    unsigned m_multiplicity;
};
