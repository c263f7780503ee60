#pragma once
#include "platform/core/PriceBar.h"

#include <string>
#include <vector>

// Walks the price histories a strategy can be tested on, one module window
// at a time. UI thread only.
class IStrategyDataProvidersIterator {
public:
    virtual ~IStrategyDataProvidersIterator() = default;
    // The next history with bars and its caption; false when none is left.
    virtual bool Next(std::vector<PriceBar>& bars, std::wstring& caption) = 0;
};
