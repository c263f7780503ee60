#pragma once
#include "platform/modules/formula/FormulaEvaluator.h"

#include <cmath>
#include <vector>

// Feeds the bars to `live` as live ticks (each bar first as it opened, then
// as it closed) and to `full` in one run: the two must then agree.
inline void RunLiveAndFull(FormulaEvaluator& live, FormulaEvaluator& full, const std::vector<PriceBar>& bars)
{
    for (const PriceBar& bar : bars) {
        PriceBar early = bar;
        early.close = bar.open;
        live.Append(early);
        live.ReplaceLast(bar);
    }
    full.Calculate(bars);
}

// Equal values, undefined where the other is undefined.
inline bool SameSeries(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i]))))
            return false;
    return true;
}
