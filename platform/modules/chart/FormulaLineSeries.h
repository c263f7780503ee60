#pragma once
#include "platform/modules/chart/IChartLineSeries.h"

#include <memory>

class FormulaEvaluator;

// A user indicator of the formula language drawn in a pane of its own: one
// line per plot of its script, computed bar by bar as the chart's bars change.
class FormulaLineSeries : public IChartLineSeries {
public:
    FormulaLineSeries(std::wstring alias, std::unique_ptr<FormulaEvaluator> evaluator, std::size_t firstColor);
    ~FormulaLineSeries() override;

    const FormulaEvaluator& GetEvaluator() const { return *m_evaluator; }

    std::wstring GetName() const override { return m_alias; }
    COLORREF GetColor() const override { return GetLineColor(0); }
    bool HasOwnPane() const override { return true; }
    void OnBarsChanged(std::span<const PriceBar> bars, std::size_t firstChanged) override;
    double ValueAt(std::size_t bar) const override { return LineValueAt(0, bar); }
    std::size_t GetLineCount() const override;
    double LineValueAt(std::size_t line, std::size_t bar) const override;
    std::span<const double> LineValues(std::size_t line) const override;
    COLORREF GetLineColor(std::size_t line) const override;
    std::optional<std::size_t> GetPaletteSlot(std::size_t line) const override { return m_firstColor + line; }

private:
    std::wstring m_alias;
    std::unique_ptr<FormulaEvaluator> m_evaluator;
    std::size_t m_firstColor;
};
