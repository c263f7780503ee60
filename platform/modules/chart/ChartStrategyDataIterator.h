#pragma once
#include "platform/core/IStrategyDataProvidersIterator.h"
#include "platform/ui/Msg.h"

#include <cstddef>
#include <vector>

// The charts' histories for the strategy tester: the charts as they were
// when it was made, the active one first. A chart closed meanwhile, or one
// without bars, is passed over.
class ChartStrategyDataIterator : public IStrategyDataProvidersIterator {
public:
    explicit ChartStrategyDataIterator(std::vector<WndHandle> charts) : m_charts(std::move(charts)) {}

    bool Next(std::vector<PriceBar>& bars, std::wstring& caption) override;

private:
    std::vector<WndHandle> m_charts;
    std::size_t m_next = 0;
};
