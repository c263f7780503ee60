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
    // Bars past the kept values have none.
    for (const double value : m_values.subspan(std::min(first, m_values.size()),
                                               std::min(last, m_values.size()) - std::min(first, m_values.size())))
        WidenBy(value, low, high);
}
