/*
 * Maps a time to the start of its bar and builds series of bars from finer bars or trades. StartOf
 * does the calendar work: StartOfNext steps from its result into the following bar, and Add
 * compares its result with the last bar's time to merge, open or refuse. Aggregate and AddTrade
 * both feed Add, which relies on the series being in time order with each bar stamped at its
 * start.
 */
#include "platform/core/BarPeriod.h"

#include <algorithm>
#include <chrono>

using namespace std::chrono;

namespace {

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

// Rounds towards minus infinity, where plain division truncates towards zero: for -1 and a step of
// 60 the quotient is 0 and the remainder -1, so the result is -60. The step must be positive.
std::int64_t FloorTo(std::int64_t value, std::int64_t step)
{
    const std::int64_t q = value / step;
    return (value % step < 0 ? q - 1 : q) * step;
}

std::int64_t DayStartMs(const sys_days& day)
{
    return static_cast<std::int64_t>(day.time_since_epoch().count()) * kDay;
}

}   // namespace

// An interval outside 1 to 8 becomes 5 and a multiplicity of 0 becomes 1, so no step is zero and
// the index into kLongest stays in range.
BarPeriod::BarPeriod(EInterval interval, unsigned multiplicity)
    : m_interval(interval < 1 || interval > 8 ? EInterval(5) : interval), m_multiplicity(std::max(1u, multiplicity))
{
}

NDateTime BarPeriod::StartOf(const NDateTime& time) const
{
    if (!time.IsValid())
        return {};
    const std::int64_t ms = time.GetMilliseconds();
    const std::int64_t m = m_multiplicity;
    const sys_days day{days{FloorTo(ms, kDay) / kDay}};
    switch (static_cast<int>(m_interval)) {
    case 1:
    case 3:
        return NDateTime::FromMilliseconds(FloorTo(ms, m * kMinute));
    case 2:
        return NDateTime::FromMilliseconds(FloorTo(ms, m * kSecond));
    case 4:
        return NDateTime::FromMilliseconds(FloorTo(ms, m * kHour));
    case 5:
        return NDateTime::FromMilliseconds(FloorTo(ms, m * kDay));
    case 6: {
        // 1970-01-05 was a Monday.
        constexpr std::int64_t kMonday = 4 * kDay;
        // With m = 1, Thursday 1970-01-01 is day 0: less 4 days it is -4, floored to -7, and
        // shifted back it is day -3, Monday 1969-12-29.
        return NDateTime::FromMilliseconds(FloorTo(ms - kMonday, m * 7 * kDay) + kMonday);
    }
    case 7: {
        const year_month_day ymd{day};
        const std::int64_t months = (static_cast<int>(ymd.year()) - 1970) * 12 + static_cast<unsigned>(ymd.month()) - 1;
        // Months count from January 1970 as 0. May 2024 is 54 * 12 + 4 = 652; with m = 3 it floors
        // to 651, which splits into year 54 and month 3 + 1, so the bar starts in April 2024.
        const std::int64_t first = FloorTo(months, m);
        const year_month_day start{year{1970 + static_cast<int>(FloorTo(first, 12) / 12)},
                                   month{static_cast<unsigned>(first - FloorTo(first, 12) + 1)}, std::chrono::day{1}};
        return NDateTime::FromMilliseconds(DayStartMs(sys_days{start}));
    }
    default: {
        const year_month_day ymd{day};
        // For 2024 with m = 5, 54 floors to 50 and the bar starts in 2020.
        const std::int64_t first = FloorTo(static_cast<int>(ymd.year()) - 1970, m) + 1970;
        return NDateTime::FromMilliseconds(
            DayStartMs(sys_days{year{static_cast<int>(first)} / January / std::chrono::day{1}}));
    }
    }
}

NDateTime BarPeriod::StartOfNext(const NDateTime& time) const
{
    const NDateTime start = StartOf(time);
    if (!start.IsValid())
        return {};
    // A step of the longest bar of this period lands inside the next bar:
    // months and years differ in length, but never by a whole bar.
    static constexpr std::int64_t kLongest[] = {0, kMinute, kSecond, kMinute, kHour, kDay, 7 * kDay, 31 * kDay, 366 * kDay};
    // From 1 February a step of 31 days reaches 3 or 4 March, and the outer StartOf brings that
    // back to 1 March.
    return StartOf(start.AddMilliseconds(kLongest[static_cast<int>(m_interval)] * m_multiplicity));
}

std::vector<PriceBar> BarPeriod::Aggregate(std::span<const PriceBar> bars) const
{
    std::vector<PriceBar> result;
    for (const PriceBar& bar : bars)
        Add(result, bar);
    return result;
}

bool BarPeriod::Add(std::vector<PriceBar>& bars, const PriceBar& bar) const
{
    const NDateTime start = StartOf(bar.time);
    // Only a bar of an earlier period is refused; a late one inside the last period still merges
    // and sets the close.
    if (!bars.empty() && start < bars.back().time)
        return false;
    // Periods without data get no bar: the new one is appended however far it lies after the last.
    if (bars.empty() || bars.back().time < start) {
        PriceBar opened = bar;
        opened.time = start;
        bars.push_back(opened);
        return true;
    }
    PriceBar& last = bars.back();
    last.high = std::max(last.high, bar.high);
    last.low = std::min(last.low, bar.low);
    last.close = bar.close;
    last.volume += bar.volume;
    if (bar.openInterest > 0.0)
        last.openInterest = bar.openInterest;
    return true;
}

bool BarPeriod::AddTrade(std::vector<PriceBar>& bars, const NDateTime& time, double price, double volume,
                         double openInterest) const
{
    return Add(bars, PriceBar{time, price, price, price, price, volume, openInterest});
}
