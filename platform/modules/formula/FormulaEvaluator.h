#pragma once
#include "platform/core/PriceBar.h"
#include "platform/modules/formula/FormulaProgram.h"
#include "platform/modules/indicators/TAPointer.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// Runs a parsed script over bars. Every statement gives one series aligned to
// the bars (NaN where undefined). As with the indicators, a new bar or a
// change of the last one computes that bar only.
class FormulaEvaluator {
public:
    explicit FormulaEvaluator(FormulaProgram program);
    ~FormulaEvaluator();
    FormulaEvaluator(const FormulaEvaluator&) = delete;
    FormulaEvaluator& operator=(const FormulaEvaluator&) = delete;

    void Calculate(const std::vector<PriceBar>& bars);
    void Append(const PriceBar& bar);
    // Nothing happens when there is no bar yet.
    void ReplaceLast(const PriceBar& bar);

    const FormulaProgram& GetProgram() const;
    const std::vector<PriceBar>& GetBars() const;
    std::size_t GetSize() const;

    std::size_t GetPlotCount() const;
    const std::vector<double>& GetPlot(std::size_t plot) const;
    // The plot's own name, else "Linia n".
    std::wstring GetPlotName(std::size_t plot) const;
    // The lowest and highest defined value of the plots over bars [from, to):
    // the range of the user indicator's pane. False when nothing is defined.
    bool GetValueRange(std::size_t from, std::size_t to, double& min, double& max) const;
    // The strategy's conditions; null when the script has none.
    const std::vector<double>* GetBuy() const;
    const std::vector<double>* GetSell() const;

    // A condition holds when it is defined and not zero.
    static bool IsTrue(double value);

private:
    struct Step;

    std::size_t AddSteps(const FormulaNode& node);
    const std::vector<double>* StatementSeries(EFormulaStatement kind) const;
    void ComputeAt(std::size_t index);
    double Evaluate(Step& step, std::size_t i);

    FormulaProgram m_program;
    std::vector<PriceBar> m_bars;
    std::vector<Step> m_steps;           // every node, children before parents
    std::vector<std::size_t> m_roots;    // the step of each statement's expression
    std::vector<std::size_t> m_plots;    // statements that are plots
    std::size_t m_currentStatement = 0;  // while building: the statement THIS refers to
};
