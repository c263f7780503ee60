#include "platform/modules/chart/ChartLineValues.h"

#include <algorithm>
#include <cmath>

namespace {

void WidenBy(double value, double& low, double& high)
{
    if (std::isfinite(value)) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
}

}   // namespace

void ChartLineValues::Widen(std::size_t first, std::size_t last, double& low, double& high) const
{
    if (m_values.empty()) {
        for (std::size_t bar = first; bar < last; ++bar)
            WidenBy(m_series.LineValueAt(m_line, bar), low, high);
        return;
    }
    // Bars past the kept values have none. NaN never wins a comparison, so
    // plain minima and maxima skip the gaps; four of each keep the processor
    // busy. Only an infinity needs the careful pass.
    const std::size_t end = std::min(last, m_values.size());
    const double* values = m_values.data();
    double lows[4] = {low, low, low, low};
    double highs[4] = {high, high, high, high};
    std::size_t bar = std::min(first, end);
    for (; bar + 4 <= end; bar += 4)
        for (int i = 0; i < 4; ++i) {
            lows[i] = std::min(lows[i], values[bar + i]);
            highs[i] = std::max(highs[i], values[bar + i]);
        }
    for (; bar < end; ++bar) {
        lows[0] = std::min(lows[0], values[bar]);
        highs[0] = std::max(highs[0], values[bar]);
    }
    const double fastLow = std::min({lows[0], lows[1], lows[2], lows[3]});
    const double fastHigh = std::max({highs[0], highs[1], highs[2], highs[3]});
    if (std::isfinite(fastLow) && std::isfinite(fastHigh)) {
        low = fastLow;
        high = fastHigh;
        return;
    }
    for (bar = std::min(first, end); bar < end; ++bar)
        WidenBy(values[bar], low, high);
}
