/*
 * Builds the entries of the kind tables and holds per-bar formulas that kinds can share. An entry
 * starts out placed over the price; the wrappers take it by value, change its settings and return
 * it, so they can be nested around one Kind call. The formulas read the price columns directly and
 * keep no state between calls.
 */
#include "platform/modules/indicators/TAKindDefinition.h"

#include "platform/modules/indicators/SeriesMath.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace TAShared {

TAKindDefinition Kind(ETAPointers type, ETAPtrGroup group, const wchar_t* name, const wchar_t* shortName,
                      std::vector<PtrParameter> parameters, std::vector<std::wstring> lines, std::size_t workSeries,
                      TAComputeFn compute)
{
    TAKindDefinition kind;
    kind.description.type = type;
    kind.description.group = group;
    kind.description.name = name;
    kind.description.shortName = shortName;
    kind.description.parameters = std::move(parameters);
    kind.description.lines = std::move(lines);
    kind.description.placement = EPtrPlacement::OverPrice;
    kind.workSeries = workSeries;
    kind.compute = compute;
    return kind;
}

PtrParameter Period(const wchar_t* name, double defaultValue)
{
    // A period is a whole number from 1 to 1000; the factory rounds and clamps to this.
    return PtrParameter{name, defaultValue, 1.0, 1000.0, true};
}

PtrParameter Factor(const wchar_t* name, double defaultValue, double minValue, double maxValue)
{
    return PtrParameter{name, defaultValue, minValue, maxValue, false};
}

TAKindDefinition InPane(TAKindDefinition kind)
{
    kind.description.placement = EPtrPlacement::OwnPane;
    return kind;
}

TAKindDefinition InRange(TAKindDefinition kind, double min, double max, std::vector<double> levels)
{
    // A fixed range already implies an own pane, so InPane need not be applied as well.
    kind.description.placement = EPtrPlacement::OwnPane;
    kind.description.hasFixedRange = true;
    kind.description.rangeMin = min;
    kind.description.rangeMax = max;
    kind.description.levels = std::move(levels);
    return kind;
}

TAKindDefinition CloseOnly(TAKindDefinition kind)
{
    kind.description.closeOnly = true;
    return kind;
}

double TrueRange(const TAInputs& in, std::size_t i)
{
    if (i == 0)
        return in.high[0] - in.low[0];
    const double previousClose = in.close[i - 1];
    // Stretching the bar to the previous close counts gaps: after a close of 10, a bar from 12 to
    // 13 gives 13 - 10 = 3 rather than 1.
    return std::max(in.high[i], previousClose) - std::min(in.low[i], previousClose);
}

double MoneyFlowVolume(const TAInputs& in, std::size_t i)
{
    const double range = in.high[i] - in.low[i];
    // With high equal to low the close has no location in the bar, and the division below would be
    // by zero.
    if (range == 0.0)
        return 0.0;
    // The factor runs from -1 at the low to 1 at the high: high 11, low 9, close 10.5 and volume
    // 1000 give (1.5 - 0.5) / 2 * 1000 = 500.
    return ((in.close[i] - in.low[i]) - (in.high[i] - in.close[i])) / range * in.volume[i];
}

double TypicalPrice(const TAInputs& in, std::size_t i)
{
    return (in.high[i] + in.low[i] + in.close[i]) / 3.0;
}

double AroonUp(const TAInputs& in, std::size_t i, std::size_t n)
{
    const double period = static_cast<double>(n);
    // A window of n + 1 bars allows distances 0 to n, hence results from 100 down to 0. With n = 3
    // and the highest high one bar back this gives 100 * (3 - 1) / 3 = 66.67. n must not be zero.
    return 100.0 * (period - SeriesMath::BarsSinceHighest(in.high, i, n + 1)) / period;
}

double AroonDown(const TAInputs& in, std::size_t i, std::size_t n)
{
    const double period = static_cast<double>(n);
    return 100.0 * (period - SeriesMath::BarsSinceLowest(in.low, i, n + 1)) / period;
}

} // namespace TAShared
