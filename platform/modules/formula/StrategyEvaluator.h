#pragma once
#include "platform/core/PriceBar.h"
#include "platform/modules/formula/FormulaError.h"
#include "platform/modules/formula/FormulaEvaluator.h"

#include <cstddef>
#include <string_view>
#include <vector>

// One trade a strategy would have made: bought at the close of the bar whose
// buy condition held while out of the market, sold at the close of the first
// later bar whose sell condition held. A trade still open after the last bar
// is valued at the last close and marked open.
struct StrategyTrade {
    std::size_t entryBar = 0;
    std::size_t exitBar = 0;
    NDateTime entryTime;
    NDateTime exitTime;
    double entryPrice = 0.0;
    double exitPrice = 0.0;
    double result = 0.0;        // exit - entry, per share
    double resultPercent = 0.0; // result against the entry price
    bool open = false;
};

struct StrategyReport {
    std::vector<StrategyTrade> trades;
    double totalResult = 0.0;
    std::size_t winningTrades = 0;
};

// Lists the trades of a strategy script (long positions only, one at a time).
class StrategyEvaluator {
public:
    // Over the bars the evaluator computed; no trades without both conditions.
    static StrategyReport Run(const FormulaEvaluator& evaluated);
    // Parses and runs a script; false with the error when it does not parse
    // or lacks a buy or a sell condition.
    static bool Run(std::wstring_view script, const std::vector<PriceBar>& bars, StrategyReport& report,
                    FormulaError& error);
};
