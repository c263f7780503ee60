/*
 * Evaluates a parsed script bar by bar. The constructor flattens the expression trees into one
 * list of steps, children before parents and earlier statements before later ones, and each step
 * keeps a series of values as long as the bars. Append and ReplaceLast make one pass over that
 * list for the last bar, so the values a step reads from other steps are already up to date.
 * Calculate empties everything and appends the bars one at a time. NaN stands for an undefined
 * value throughout.
 */
#include "platform/modules/formula/FormulaEvaluator.h"

#include "platform/modules/indicators/SeriesMath.h"
#include "platform/modules/indicators/TAPointerFactory.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double Truth(bool value)
{
    return value ? 1.0 : 0.0;
}

// A NaN operand makes the result NaN even for And and Or: 0 And NaN is NaN, not 0. Division by
// zero is undefined too, rather than infinite.
double Apply(EFormulaOp op, double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return kNaN;
    switch (op) {
    case EFormulaOp::Add: return a + b;
    case EFormulaOp::Sub: return a - b;
    case EFormulaOp::Mul: return a * b;
    case EFormulaOp::Div: return b != 0.0 ? a / b : kNaN;
    case EFormulaOp::Less: return Truth(a < b);
    case EFormulaOp::LessEqual: return Truth(a <= b);
    case EFormulaOp::Greater: return Truth(a > b);
    case EFormulaOp::GreaterEqual: return Truth(a >= b);
    case EFormulaOp::Equal: return Truth(a == b);
    case EFormulaOp::NotEqual: return Truth(a != b);
    case EFormulaOp::And: return Truth(a != 0.0 && b != 0.0);
    case EFormulaOp::Or: return Truth(a != 0.0 || b != 0.0);
    }
    return kNaN;
}

double PriceOf(const PriceBar& bar, std::size_t column)
{
    switch (column) {
    case PriceOpen: return bar.open;
    case PriceHigh: return bar.high;
    case PriceLow: return bar.low;
    case PriceClose: return bar.close;
    default: return bar.volume;
    }
}

} // namespace

// One node of an expression with its results. The children are indexes into m_steps, pointer is
// set for indicator nodes only, and values has one entry per bar.
struct FormulaEvaluator::Step {
    const FormulaNode* node = nullptr;
    std::vector<std::size_t> children;
    std::size_t statement = 0; // the statement the node belongs to
    std::unique_ptr<TAPointer> pointer;
    std::vector<double> values;
};

// Steps keep raw pointers to the nodes, so they are built from m_program after the move, and the
// program must stay unchanged afterwards.
FormulaEvaluator::FormulaEvaluator(FormulaProgram program) : m_program(std::move(program))
{
    for (std::size_t s = 0; s < m_program.statements.size(); ++s) {
        m_currentStatement = s;
        m_roots.push_back(AddSteps(*m_program.statements[s].expression));
        if (m_program.statements[s].kind == EFormulaStatement::Plot)
            m_plots.push_back(s);
    }
}

FormulaEvaluator::~FormulaEvaluator() = default;

// Returns the index of the node's own step. Children are added first: C + 1 gives step 0 for C, 1
// for the number and 2 for the sum.
std::size_t FormulaEvaluator::AddSteps(const FormulaNode& node)
{
    Step step;
    step.node = &node;
    step.statement = m_currentStatement;
    for (const auto& child : node.children)
        step.children.push_back(AddSteps(*child));
    if (node.kind == EFormulaNode::Indicator)
        step.pointer = TAPointerFactory::Create(static_cast<int>(node.index), node.params);
    m_steps.push_back(std::move(step));
    return m_steps.size() - 1;
}

void FormulaEvaluator::Calculate(const std::vector<PriceBar>& bars)
{
    m_bars.clear();
    for (Step& step : m_steps) {
        step.values.clear();
        if (step.pointer)
            step.pointer->Clear();
    }
    for (const PriceBar& bar : bars)
        Append(bar);
}

void FormulaEvaluator::Append(const PriceBar& bar)
{
    m_bars.push_back(bar);
    // Every series needs its slot for the new bar before ComputeAt writes to it by index.
    for (Step& step : m_steps)
        step.values.push_back(kNaN);
    ComputeAt(m_bars.size() - 1);
}

void FormulaEvaluator::ReplaceLast(const PriceBar& bar)
{
    if (m_bars.empty())
        return;
    m_bars.back() = bar;
    ComputeAt(m_bars.size() - 1);
}

void FormulaEvaluator::ComputeAt(std::size_t index)
{
    for (Step& step : m_steps)
        step.values[index] = Evaluate(step, index);
}

double FormulaEvaluator::Evaluate(Step& step, std::size_t i)
{
    const FormulaNode& node = *step.node;
    auto child = [&](std::size_t k) -> const std::vector<double>& { return m_steps[step.children[k]].values; };
    switch (node.kind) {
    case EFormulaNode::Number: return node.number;
    case EFormulaNode::Price: return PriceOf(m_bars[i], node.index);
    case EFormulaNode::Variable: return m_steps[m_roots[node.index]].values[i];
    // THIS is the statement's own result one bar back. The first bar has none and takes thisStart:
    // with a start of 100, THIS + 1 gives 101, then 102.
    case EFormulaNode::This: return i == 0 ? m_program.thisStart : m_steps[m_roots[node.index]].values[i - 1];
    case EFormulaNode::Negate: return -child(0)[i];
    // NaN == 0.0 is false, so without the check NOT of an undefined value would come out as 0.
    case EFormulaNode::Not: return std::isnan(child(0)[i]) ? kNaN : Truth(child(0)[i] == 0.0);
    case EFormulaNode::Binary: return Apply(node.op, child(0)[i], child(1)[i]);
    case EFormulaNode::Back: return SeriesMath::At(child(0), i, node.index);
    case EFormulaNode::Indicator: {
        PriceBar bar = m_bars[i];
        // An indicator with an argument reads it as the close; one without gets the bar as it is.
        if (!step.children.empty())
            bar.close = child(0)[i];
        // The indicator holds i bars when bar i is new and i + 1 when it is being recomputed.
        // Appending in the second case would count the bar twice.
        if (step.pointer->GetSize() == i)
            step.pointer->Append(bar);
        else
            step.pointer->ReplaceLast(bar);
        return step.pointer->GetValue(node.outputLine, i);
    }
    case EFormulaNode::Function: break;
    }
    const std::size_t length = node.index;
    switch (node.function) {
    case EFormulaFunction::Abs: return std::fabs(child(0)[i]);
    case EFormulaFunction::Min:
    case EFormulaFunction::Max: {
        const double a = child(0)[i];
        const double b = child(1)[i];
        // With a NaN, std::min and std::max would give a result that depends on the operand order.
        if (std::isnan(a) || std::isnan(b))
            return kNaN;
        return node.function == EFormulaFunction::Min ? std::min(a, b) : std::max(a, b);
    }
    case EFormulaFunction::If:
        // An undefined value in the branch not taken does not matter.
        if (std::isnan(child(0)[i]))
            return kNaN;
        return child(0)[i] != 0.0 ? child(1)[i] : child(2)[i];
    // True on the bar where the first series moves above the second: 9 then 11 against a steady 10
    // gives 1 on the second bar. The first bar has nothing before it and stays NaN.
    case EFormulaFunction::Cross: {
        const double now = Apply(EFormulaOp::Greater, child(0)[i], child(1)[i]);
        const double before = i > 0 ? Apply(EFormulaOp::LessEqual, child(0)[i - 1], child(1)[i - 1]) : kNaN;
        return Apply(EFormulaOp::And, now, before);
    }
    case EFormulaFunction::Sum: return SeriesMath::Sum(child(0), i, length);
    case EFormulaFunction::Highest: return SeriesMath::Highest(child(0), i, length);
    case EFormulaFunction::Lowest: return SeriesMath::Lowest(child(0), i, length);
    }
    return kNaN;
}

const FormulaProgram& FormulaEvaluator::GetProgram() const
{
    return m_program;
}

const std::vector<PriceBar>& FormulaEvaluator::GetBars() const
{
    return m_bars;
}

std::size_t FormulaEvaluator::GetSize() const
{
    return m_bars.size();
}

std::size_t FormulaEvaluator::GetPlotCount() const
{
    return m_plots.size();
}

// The argument counts plots, not statements; at() throws when it is out of range.
const std::vector<double>& FormulaEvaluator::GetPlot(std::size_t plot) const
{
    return m_steps[m_roots[m_plots.at(plot)]].values;
}

std::wstring FormulaEvaluator::GetPlotName(std::size_t plot) const
{
    const std::wstring& name = m_program.statements[m_plots.at(plot)].name;
    return name.empty() ? L"Linia " + std::to_wstring(plot + 1) : name;
}

bool FormulaEvaluator::GetValueRange(std::size_t from, std::size_t to, double& min, double& max) const
{
    bool any = false;
    for (std::size_t plot = 0; plot < m_plots.size(); ++plot)
        SeriesMath::ExtendRange(GetPlot(plot), from, to, min, max, any);
    return any;
}

const std::vector<double>* FormulaEvaluator::StatementSeries(EFormulaStatement kind) const
{
    for (std::size_t s = 0; s < m_program.statements.size(); ++s)
        if (m_program.statements[s].kind == kind)
            return &m_steps[m_roots[s]].values;
    return nullptr;
}

const std::vector<double>* FormulaEvaluator::GetBuy() const
{
    return StatementSeries(EFormulaStatement::Buy);
}

const std::vector<double>* FormulaEvaluator::GetSell() const
{
    return StatementSeries(EFormulaStatement::Sell);
}

bool FormulaEvaluator::IsTrue(double value)
{
    // Infinities are rejected along with NaN.
    return std::isfinite(value) && value != 0.0;
}
