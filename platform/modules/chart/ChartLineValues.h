#pragma once
#include "platform/modules/chart/IChartLineSeries.h"

#include <cstddef>
#include <limits>
#include <span>

// One line of a series read bar by bar: straight from its values where the
// series keeps them together, so that a frame of thousands of bars makes no
// virtual call per bar; through LineValueAt otherwise.
class ChartLineValues {
public:
    ChartLineValues(const IChartLineSeries& series, std::size_t line)
        : m_series(series), m_line(line), m_values(series.LineValues(line))
    {
    }

    double At(std::size_t bar) const
    {
        if (m_values.empty())
            return m_series.LineValueAt(m_line, bar);
        return bar < m_values.size() ? m_values[bar] : std::numeric_limits<double>::quiet_NaN();
    }

    // Widens [low, high] to the finite values of bars [first, last).
    void Widen(std::size_t first, std::size_t last, double& low, double& high) const;

private:
    const IChartLineSeries& m_series;
    std::size_t m_line;
    std::span<const double> m_values;
};
