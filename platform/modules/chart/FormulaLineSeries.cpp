/*
 * Presents a formula's plots as chart lines, one line per plot. Bar changes go to the evaluator
 * through FollowBars, and the getters read its current results.
 */
#include "platform/modules/chart/FormulaLineSeries.h"

#include "platform/modules/chart/IncrementalSeries.h"
#include "platform/modules/chart/TAPointerLineSeries.h"
#include "platform/modules/formula/FormulaEvaluator.h"

FormulaLineSeries::FormulaLineSeries(std::wstring alias, std::unique_ptr<FormulaEvaluator> evaluator,
                                     std::size_t firstColor)
    : m_alias(std::move(alias)), m_evaluator(std::move(evaluator)), m_firstColor(firstColor)
{
}

// Defaulted here, where FormulaEvaluator is a complete type, as its unique_ptr needs for deletion.
FormulaLineSeries::~FormulaLineSeries() = default;

void FormulaLineSeries::OnBarsChanged(std::span<const PriceBar> bars, std::size_t firstChanged)
{
    FollowBars(*m_evaluator, bars, firstChanged);
}

std::size_t FormulaLineSeries::GetLineCount() const { return m_evaluator->GetPlotCount(); }

// A bar past the plot's end gives NaN: with 50 values, bar 50 is already outside.
double FormulaLineSeries::LineValueAt(std::size_t line, std::size_t bar) const
{
    const std::vector<double>& plot = m_evaluator->GetPlot(line);
    return bar < plot.size() ? plot[bar] : std::numeric_limits<double>::quiet_NaN();
}

std::span<const double> FormulaLineSeries::LineValues(std::size_t line) const { return m_evaluator->GetPlot(line); }

COLORREF FormulaLineSeries::GetLineColor(std::size_t line) const
{
    return TAPointerLineSeries::PaletteColor(m_firstColor + line);
}
