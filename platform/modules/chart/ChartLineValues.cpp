#include "platform/modules/chart/ChartLineValues.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

void WidenBy(double value, double& low, double& high)
{
    if (std::isfinite(value)) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
}

using Doubles = double __attribute__((vector_size(4 * sizeof(double))));

// Lowest and highest values, lane by lane, as std::min and std::max compare.
struct Lanes {
    Doubles low;
    Doubles high;
};

constexpr std::size_t kLanesStep = 8;   // two vectors a step: the comparisons overlap

// `count` is a multiple of kLanesStep. Built for the widest vectors the
// processor may have.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void WidenLanes(const double* values, std::size_t count, Lanes& lanes)
{
    Doubles low[2] = {lanes.low, lanes.low};
    Doubles high[2] = {lanes.high, lanes.high};
    for (std::size_t i = 0; i < count; i += kLanesStep)
        for (int half = 0; half < 2; ++half) {
            Doubles value;
            std::memcpy(&value, values + i + 4 * half, sizeof value);
            low[half] = value < low[half] ? value : low[half];
            high[half] = high[half] < value ? value : high[half];
        }
    lanes.low = low[1] < low[0] ? low[1] : low[0];
    lanes.high = high[0] < high[1] ? high[1] : high[0];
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
    // plain minima and maxima skip the gaps, in vectors of them. Only an
    // infinity needs the careful pass.
    const std::size_t end = std::min(last, m_values.size());
    const double* values = m_values.data();
    std::size_t bar = std::min(first, end);
    Lanes lanes{{low, low, low, low}, {high, high, high, high}};
    const std::size_t whole = (end - bar) / kLanesStep * kLanesStep;
    WidenLanes(values + bar, whole, lanes);
    bar += whole;
    double lows[4] = {lanes.low[0], lanes.low[1], lanes.low[2], lanes.low[3]};
    double highs[4] = {lanes.high[0], lanes.high[1], lanes.high[2], lanes.high[3]};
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
