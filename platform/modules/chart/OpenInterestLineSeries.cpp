/*
 * Caches one open-interest value per bar, at the bar's own index, with NaN where the bar has none,
 * and serves both readers from that cache.
 */
#include "platform/modules/chart/OpenInterestLineSeries.h"

#include "platform/modules/chart/ChartPainter.h"

#include <algorithm>
#include <limits>

COLORREF OpenInterestLineSeries::GetColor() const { return ChartPainter::Look{}.openInterest; }

void OpenInterestLineSeries::OnBarsChanged(std::span<const PriceBar> bars, std::size_t firstChanged)
{
    // Resizing first drops values of removed bars; those before `firstChanged` stay as computed
    // earlier.
    m_values.resize(bars.size());
    for (std::size_t i = std::min(firstChanged, bars.size()); i < bars.size(); ++i)
        m_values[i] = bars[i].openInterest > 0.0 ? bars[i].openInterest : std::numeric_limits<double>::quiet_NaN();
}

double OpenInterestLineSeries::ValueAt(std::size_t bar) const
{
    // The cache may be shorter than the index asked for.
    return bar < m_values.size() ? m_values[bar] : std::numeric_limits<double>::quiet_NaN();
}

std::span<const double> OpenInterestLineSeries::LineValues(std::size_t line) const
{
    return line == 0 ? std::span<const double>(m_values) : std::span<const double>();
}
