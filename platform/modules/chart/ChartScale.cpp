/*
 * Turns spans, values and times into the round steps and Polish texts of a chart's axes. For
 * values, NiceStep picks the distance between marks, Decimals derives the places from such a step,
 * and FormatValue writes a number with them. For times, TimeLabels tries the calendar units from
 * fine to coarse, takes the first whose labels fit, and has LabelText word each one. Nothing is
 * kept between calls.
 */
#include "platform/modules/chart/ChartScale.h"

#include "platform/util/PolishNumber.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cwchar>
#include <cstdio>

namespace {

struct TimeUnit {
    EInterval interval;
    unsigned multiplicity;
};

// From the finest to the coarsest.
constexpr std::array<TimeUnit, 17> kUnits{{{EInterval(3), 1},
                                           {EInterval(3), 5},
                                           {EInterval(3), 15},
                                           {EInterval(3), 30},
                                           {EInterval(4), 1},
                                           {EInterval(4), 2},
                                           {EInterval(4), 4},
                                           {EInterval(5), 1},
                                           {EInterval(6), 1},
                                           {EInterval(7), 1},
                                           {EInterval(7), 3},
                                           {EInterval(7), 6},
                                           {EInterval(8), 1},
                                           {EInterval(8), 2},
                                           {EInterval(8), 5},
                                           {EInterval(8), 10},
                                           {EInterval(8), 50}}};

constexpr std::array<const wchar_t*, 12> kMonths{L"sty", L"lut", L"mar", L"kwi", L"maj", L"cze",
                                                 L"lip", L"sie", L"wrz", L"paź", L"lis", L"gru"};

// How long a unit is, to skip units finer than the bars.
double UnitMinutes(EInterval interval, unsigned multiplicity)
{
    // Indexed by the EInterval value, which must lie in 0 to 8. Months count as 30 days and years
    // as 365; that is close enough, because the result only decides which units are finer than the
    // bars.
    static constexpr std::array<double, 9> kMinutes{0, 1, 1.0 / 60, 1, 60, 1440, 7 * 1440, 30 * 1440, 365 * 1440};
    return kMinutes[interval] * multiplicity;
}

std::wstring Two(int value)
{
    wchar_t text[8];
    std::swprintf(text, 8, L"%02d", value);
    return text;
}

std::wstring LabelText(const NDateTime& time, EInterval unit, bool newDay)
{
    switch (static_cast<int>(unit)) {
    case 3:
    case 4:
        if (!newDay)
            return Two(time.GetHour()) + L":" + Two(time.GetMinute());
        // The first minute or hour label of a new day shows the date instead of the time, so the
        // change of day stands out.
        [[fallthrough]];
    case 5:
    case 6:
        return Two(time.GetDay()) + L"." + Two(time.GetMonth());
    case 7:
        // January gives the year in place of its name, so month labels also mark where a year
        // begins.
        return time.GetMonth() == 1 ? std::to_wstring(time.GetYear()) : kMonths[time.GetMonth() - 1];
    default:
        return std::to_wstring(time.GetYear());
    }
}

bool SameDay(const NDateTime& a, const NDateTime& b)
{
    constexpr std::int64_t kDay = 24LL * 3600 * 1000;
    return a.GetMilliseconds() / kDay == b.GetMilliseconds() / kDay;
}

}   // namespace

double ChartScale::NiceStep(double span, int maxTicks)
{
    // Written as a negation so that a NaN span is turned away too.
    if (!(span > 0.0) || maxTicks < 1)
        return 0.0;
    const double raw = span / maxTicks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // With a span of 10 and 4 ticks, raw is 2.5 and power is 1: the factors 1 and 2 are too small,
    // so the step is 5. The tolerance accepts a factor that falls short of raw only by rounding,
    // instead of jumping to the next one.
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= raw * (1.0 - 1e-9))
            return factor * power;
    }
    return 10.0 * power;
}

int ChartScale::Decimals(double step)
{
    if (!(step > 0.0))
        return 0;
    // A step of 0.05 gives about 1.3, so 2 places; 20 gives a negative count, clamped to 0. The
    // 1e-9 keeps rounding in the logarithm from adding a place. This suits steps of one
    // significant digit, as NiceStep makes them: 0.25 would get 1 place.
    const int decimals = static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    return std::clamp(decimals, 0, 6);
}

std::wstring ChartScale::FormatValue(double value, int decimals)
{
    wchar_t text[64];
    std::swprintf(text, 64, L"%.*f", decimals, value);
    // A value that rounds to zero from below prints no "-0".
    if (text[0] == L'-' && std::wcsspn(text + 1, L"0.") == std::wcslen(text + 1))
        return PolishNumber::FromPointText(text + 1);
    return PolishNumber::FromPointText(text);
}

std::wstring ChartScale::FormatVolume(double volume)
{
    // 9999 is written in full, 12345 as 12 tys., and 1234567 in mln with one decimal, which is
    // dropped from ten million on.
    if (volume >= 1e6)
        return FormatValue(volume / 1e6, volume >= 1e7 ? 0 : 1) + L" mln";
    if (volume >= 1e4)
        return FormatValue(volume / 1e3, 0) + L" tys.";
    return FormatValue(volume, 0);
}

std::wstring ChartScale::FormatBarTime(const NDateTime& time, const BarPeriod& period)
{
    return period.IsIntraday() ? time.FormatDate() + L" " + time.FormatTime().substr(0, 5) : time.FormatDate();
}

std::vector<ChartScale::TimeLabel> ChartScale::TimeLabels(std::span<const PriceBar> bars, std::size_t first,
                                                          std::size_t last, const BarPeriod& period, int maxLabels)
{
    std::vector<TimeLabel> labels;
    if (first >= last || maxLabels < 1)
        return labels;
    const double barMinutes = UnitMinutes(period.Interval(), period.Multiplicity());
    // The bars of a unit's labels are found before any text is made: most
    // units tried have too many labels.
    std::vector<std::size_t> starts;
    for (const TimeUnit& unit : kUnits) {
        if (UnitMinutes(unit.interval, unit.multiplicity) < barMinutes)
            continue;
        const BarPeriod calendar(unit.interval, unit.multiplicity);
        starts.clear();
        // Only boundaries after the first bar count, so bars[first] never gets a label itself.
        NDateTime next = calendar.StartOfNext(bars[first].time);
        // The search ends as soon as one label too many is found, since the unit is then rejected
        // anyway.
        for (std::size_t i = first + 1; i < last && static_cast<int>(starts.size()) <= maxLabels; ++i) {
            // Bars are in time order: the first bar of the next unit is
            // found by halving, not by visiting every bar of a long chart.
            const auto after = std::partition_point(bars.begin() + i, bars.begin() + last,
                                                    [&](const PriceBar& bar) { return bar.time < next; });
            i = static_cast<std::size_t>(after - bars.begin());
            if (i >= last)
                break;
            // Going on from the bar found, not from the old boundary, passes over units that hold
            // no bars, such as nights and weekends.
            next = calendar.StartOfNext(bars[i].time);
            starts.push_back(i);
        }
        if (static_cast<int>(starts.size()) > maxLabels)
            continue;
        // The first label is compared with the first bar in the range, so it shows a date if the
        // day changed in between.
        std::size_t previous = first;   // the bar of the previous label
        for (const std::size_t bar : starts) {
            labels.push_back({bar, LabelText(bars[bar].time, unit.interval, !SameDay(bars[previous].time, bars[bar].time))});
            previous = bar;
        }
        return labels;
    }
    // Reached when even the coarsest unit gives too many labels; the list is then empty.
    return labels;
}
