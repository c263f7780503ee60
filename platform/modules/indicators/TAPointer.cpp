/*
 * Keeps one indicator's price columns, output lines and intermediate series at equal length and
 * runs the kind's compute function one index at a time. Appending a bar grows every column, then
 * stores the prices and computes the new index; replacing the last bar skips the growth and redoes
 * the same index. A full calculation is a clear followed by the same appends, so live and full
 * results come from one path.
 */
#include "platform/modules/indicators/TAPointer.h"

#include "platform/modules/indicators/SeriesMath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

// The kind is held by reference, so the definition must outlive the indicator. Parameters are
// taken as given; the range checks happen in the factory.
TAPointer::TAPointer(const TAKindDefinition& kind, std::vector<double> params)
    : m_kind(kind), m_params(std::move(params)), m_lines(kind.description.lines.size()), m_work(kind.workSeries)
{
}

ETAPointers TAPointer::GetType() const
{
    return m_kind.description.type;
}

const PtrDescription& TAPointer::GetDescription() const
{
    return m_kind.description;
}

const std::vector<double>& TAPointer::GetParams() const
{
    return m_params;
}

void TAPointer::Calculate(const std::vector<PriceBar>& bars)
{
    Clear();
    for (const PriceBar& bar : bars)
        Append(bar);
}

void TAPointer::Append(const PriceBar& bar)
{
    // Growth comes first because Store and ComputeAt index into slots that must already exist.
    Grow();
    const std::size_t index = m_inputs.close.size() - 1;
    Store(index, bar);
    ComputeAt(index);
}

void TAPointer::ReplaceLast(const PriceBar& bar)
{
    // Without this check size() - 1 would wrap to the largest size_t and Store would write out of
    // bounds.
    if (m_inputs.close.empty())
        return;
    const std::size_t index = m_inputs.close.size() - 1;
    Store(index, bar);
    ComputeAt(index);
}

void TAPointer::Clear()
{
    for (std::vector<double>* column : {&m_inputs.open, &m_inputs.high, &m_inputs.low, &m_inputs.close,
                                        &m_inputs.volume})
        column->clear();
    for (auto& line : m_lines)
        line.clear();
    for (auto& series : m_work)
        series.clear();
}

std::size_t TAPointer::GetSize() const
{
    return m_inputs.close.size();
}

std::size_t TAPointer::GetLineCount() const
{
    return m_lines.size();
}

const std::vector<double>& TAPointer::GetLine(std::size_t line) const
{
    return m_lines.at(line);
}

double TAPointer::GetValue(std::size_t line, std::size_t index) const
{
    const std::vector<double>& values = m_lines.at(line);
    // An index past the end yields NaN, while an unknown line throws std::out_of_range from at().
    return index < values.size() ? values[index] : std::numeric_limits<double>::quiet_NaN();
}

bool TAPointer::IsOverPrice() const
{
    return m_kind.description.placement == EPtrPlacement::OverPrice;
}

bool TAPointer::GetValueRange(std::size_t from, std::size_t to, double& min, double& max) const
{
    const PtrDescription& description = m_kind.description;
    if (description.hasFixedRange) {
        min = description.rangeMin;
        max = description.rangeMax;
        return true;
    }
    bool any = false;
    for (const auto& line : m_lines)
        SeriesMath::ExtendRange(line, from, to, min, max, any);
    // Levels widen the range only once a line has given a value, so levels alone do not make an
    // empty pane count as defined.
    if (any)
        SeriesMath::ExtendRange(description.levels, 0, description.levels.size(), min, max, any);
    return any;
}

void TAPointer::Store(std::size_t index, const PriceBar& bar)
{
    m_inputs.open[index] = bar.open;
    m_inputs.high[index] = bar.high;
    m_inputs.low[index] = bar.low;
    m_inputs.close[index] = bar.close;
    m_inputs.volume[index] = bar.volume;
}

void TAPointer::Grow()
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    for (std::vector<double>* column : {&m_inputs.open, &m_inputs.high, &m_inputs.low, &m_inputs.close,
                                        &m_inputs.volume})
        column->push_back(0.0);
    for (auto& line : m_lines)
        line.push_back(nan);
    for (auto& series : m_work)
        series.push_back(nan);
}

void TAPointer::ComputeAt(std::size_t index)
{
    // A kind that leaves a value undefined on this pass must not keep the
    // one of the bar's previous version.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    for (auto& line : m_lines)
        line[index] = nan;
    for (auto& series : m_work)
        series[index] = nan;
    // calc holds references to the members, so compute writes straight into the lines and work
    // series. Running values of earlier bars sit at earlier indexes, which is why one index can be
    // redone alone.
    TACalc calc{m_inputs, m_lines, m_work, m_params};
    m_kind.compute(calc, index);
}
