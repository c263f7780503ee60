/*
 * Walks the buy and sell series of a calculated formula once, bar by bar, and turns them into
 * trades with running totals. The script overload parses the text, insists on both conditions,
 * calculates over the bars and passes the evaluator to the other Run; the caller's report is
 * replaced only when all of that succeeds. Close completes a trade for both endings, a sell signal
 * or the end of the data.
 */
#include "platform/modules/formula/StrategyEvaluator.h"

#include "platform/modules/formula/FormulaParser.h"

#include <utility>

namespace {

void Close(StrategyReport& report, StrategyTrade trade, const std::vector<PriceBar>& bars, std::size_t bar, bool open)
{
    trade.exitBar = bar;
    trade.exitTime = bars[bar].time;
    const double price = bars[bar].close;
    trade.exitPrice = price;
    trade.open = open;
    trade.result = price - trade.entryPrice;
    trade.resultPercent = trade.entryPrice != 0.0 ? 100.0 * trade.result / trade.entryPrice : 0.0;
    report.totalResult += trade.result;
    report.winningTrades += trade.result > 0.0 ? 1u : 0u;
    report.trades.push_back(trade);
}

} // namespace

StrategyReport StrategyEvaluator::Run(const FormulaEvaluator& evaluated)
{
    StrategyReport report;
    const std::vector<double>* buy = evaluated.GetBuy();
    const std::vector<double>* sell = evaluated.GetSell();
    if (!buy || !sell)
        return report;
    const std::vector<PriceBar>& bars = evaluated.GetBars();
    bool inMarket = false;
    StrategyTrade trade;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // A bar does one thing at most: when both conditions hold on it, it opens a trade while
        // out of the market and closes one while in it.
        if (!inMarket && FormulaEvaluator::IsTrue((*buy)[i])) {
            trade = StrategyTrade{};
            trade.entryBar = i;
            trade.entryTime = bars[i].time;
            trade.entryPrice = bars[i].close;
            inMarket = true;
        } else if (inMarket && FormulaEvaluator::IsTrue((*sell)[i])) {
            Close(report, trade, bars, i, false);
            inMarket = false;
        }
    }
    // Being in the market means the loop ran, so bars.size() - 1 cannot wrap.
    if (inMarket)
        Close(report, trade, bars, bars.size() - 1, true);
    return report;
}

bool StrategyEvaluator::Run(std::wstring_view script, const std::vector<PriceBar>& bars, StrategyReport& report,
                            FormulaError& error)
{
    FormulaProgram program;
    if (!FormulaParser::Parse(script, program, error))
        return false;
    if (!program.IsStrategy()) {
        error = FormulaError{1, 1, L"Strategia wymaga warunków buy i sell"};
        return false;
    }
    FormulaEvaluator evaluator(std::move(program));
    evaluator.Calculate(bars);
    report = Run(evaluator);
    return true;
}
