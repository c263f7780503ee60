#pragma once
#include "platform/core/PriceBar.h"

#include <algorithm>
#include <span>
#include <vector>

// Brings a per-bar computation (an indicator, a user formula: Calculate,
// Append, ReplaceLast, GetSize) up to the chart's bars after the bars from
// `firstChanged` on changed. Only a change at the end is incremental;
// anything older recomputes.
template <class Computation>
void FollowBars(Computation& computation, std::span<const PriceBar> bars, std::size_t firstChanged)
{
    const std::size_t known = computation.GetSize();
    if (firstChanged == 0 || firstChanged + 1 < known || bars.size() + 1 < known) {
        computation.Calculate(std::vector<PriceBar>(bars.begin(), bars.end()));
        return;
    }
    std::size_t i = std::min(firstChanged, known);
    if (i + 1 == known && i < bars.size())
        computation.ReplaceLast(bars[i++]);
    for (; i < bars.size(); ++i)
        computation.Append(bars[i]);
}
