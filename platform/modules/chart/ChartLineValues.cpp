#include "platform/modules/chart/ChartLineValues.h"

#include "platform/util/VectorBuild.h"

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

// Widens [low, high] to the values of `count` from `values` on, as
// std::min and std::max compare (NaN never wins), two vectors of them a
// step so that the comparisons overlap, `kBytes` wide. Inlined into each
// build of WidenLanes.
template <int kBytes>
[[gnu::always_inline]] inline void WidenLanesWith(const double* values, std::size_t count, double& low,
                                                  double& high)
{
    using Doubles = Vector<double, kBytes>;
    constexpr std::size_t kLanes = kBytes / sizeof(double);
    Doubles lows[2] = {Doubles{} + low, Doubles{} + low};
    Doubles highs[2] = {Doubles{} + high, Doubles{} + high};
    std::size_t i = 0;
    for (; i + 2 * kLanes <= count; i += 2 * kLanes)
        for (std::size_t half = 0; half < 2; ++half) {
            Doubles value;
            std::memcpy(&value, values + i + half * kLanes, sizeof value);
            lows[half] = value < lows[half] ? value : lows[half];
            highs[half] = highs[half] < value ? value : highs[half];
        }
    for (std::size_t lane = 0; lane < kLanes; ++lane)
        for (std::size_t half = 0; half < 2; ++half) {
            low = std::min(low, lows[half][lane]);
            high = std::max(high, highs[half][lane]);
        }
    for (; i < count; ++i) {
        low = std::min(low, values[i]);
        high = std::max(high, values[i]);
    }
}

VALMORO_TARGET_AVX512 void WidenLanesAvx512(const double* values, std::size_t count, double& low, double& high)
{
    WidenLanesWith<VectorBuild::kAvx512Bytes>(values, count, low, high);
}

VALMORO_TARGET_AVX2 void WidenLanesAvx2(const double* values, std::size_t count, double& low, double& high)
{
    WidenLanesWith<VectorBuild::kAvx2Bytes>(values, count, low, high);
}

void WidenLanesBaseline(const double* values, std::size_t count, double& low, double& high)
{
    WidenLanesWith<VectorBuild::kBaselineBytes>(values, count, low, high);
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
    const std::size_t begin = std::min(first, end);
    const double* values = m_values.data();
    double fastLow = low;
    double fastHigh = high;
    VectorBuild::Pick(WidenLanesAvx512, WidenLanesAvx2, WidenLanesBaseline)(values + begin, end - begin, fastLow,
                                                                            fastHigh);
    if (std::isfinite(fastLow) && std::isfinite(fastHigh)) {
        low = fastLow;
        high = fastHigh;
        return;
    }
    for (std::size_t bar = begin; bar < end; ++bar)
        WidenBy(values[bar], low, high);
}
