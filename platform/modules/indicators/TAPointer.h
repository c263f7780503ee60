#pragma once
#include "platform/core/PriceBar.h"
#include "platform/modules/indicators/TAKindDefinition.h"

#include <cstddef>
#include <vector>

// One indicator over one series of bars. It keeps the price columns it was
// given and, for each bar, the values of its output lines (NaN where the
// indicator is not defined yet). A new bar or a change of the last bar
// computes that one index only; Calculate recomputes everything.
class TAPointer {
public:
    TAPointer(const TAKindDefinition& kind, std::vector<double> params);

    ETAPointers GetType() const;
    const PtrDescription& GetDescription() const;
    const std::vector<double>& GetParams() const;

    void Calculate(const std::vector<PriceBar>& bars);
    void Append(const PriceBar& bar);
    // Nothing happens when there is no bar yet.
    void ReplaceLast(const PriceBar& bar);
    void Clear();

    std::size_t GetSize() const;
    std::size_t GetLineCount() const;
    const std::vector<double>& GetLine(std::size_t line) const;
    double GetValue(std::size_t line, std::size_t index) const;

    bool IsOverPrice() const;
    // The range of the pane for bars [from, to): the kind's fixed range when
    // it has one, else the lowest and highest defined value of every line and
    // level. False when nothing is defined there.
    bool GetValueRange(std::size_t from, std::size_t to, double& min, double& max) const;

private:
    void Store(std::size_t index, const PriceBar& bar);
    void Grow();
    void ComputeAt(std::size_t index);

    const TAKindDefinition& m_kind;
    std::vector<double> m_params;
    TAInputs m_inputs;
    std::vector<std::vector<double>> m_lines;
    std::vector<std::vector<double>> m_work;
};
