// One live tick on a chart with three indicators: the last bar changes and
// every indicator computes that bar again. Target: under 2 µs in all.
#include "platform/modules/formula/FormulaEvaluator.h"
#include "platform/modules/formula/FormulaParser.h"
#include "platform/modules/indicators/TAPointerFactory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A random walk from a fixed seed, so each run and each benchmark here gets the same bars for the
// same count. The callers read bars.back(), so count must be above zero.
std::vector<PriceBar> History(std::size_t count)
{
    std::vector<PriceBar> bars(count);
    double close = 100.0;
    unsigned state = 1;
    for (PriceBar& bar : bars) {
        // Unsigned arithmetic wraps, which the generator relies on. From state 1 the next is
        // 1103527590; shifted by 8 and taken modulo 1000 that gives 654, a step of 0.154. The
        // first bar then opens at 100, closes at 100.154, and has a high of 100.354, a low of 99.8
        // and a volume of 1090.
        state = state * 1103515245u + 12345u;
        const double step = static_cast<double>((state >> 8) % 1000) / 1000.0 - 0.5;
        bar.open = close;
        // Steps run from -0.5 to 0.499; the floor of 1.0 keeps prices positive however long the
        // walk is.
        close = std::max(1.0, close + step);
        bar.close = close;
        bar.high = std::max(bar.open, close) + 0.2;
        bar.low = std::min(bar.open, close) - 0.2;
        bar.volume = 1000.0 + static_cast<double>(state % 500);
    }
    return bars;
}

void BM_LiveTickThreeIndicators(benchmark::State& state)
{
    const std::vector<PriceBar> bars = History(static_cast<std::size_t>(state.range(0)));
    std::vector<std::unique_ptr<TAPointer>> pointers;
    for (int kind : {TA_SMA, TA_RSI, TA_MACD}) {
        pointers.push_back(TAPointerFactory::Create(kind));
        // The pass over the whole history runs before the loop, so the timing covers ReplaceLast
        // alone.
        pointers.back()->Calculate(bars);
    }
    PriceBar tick = bars.back();
    double change = 0.01;
    for (auto _ : state) {
        tick.close += change;
        // The sign flips every tick, so the close swings between two prices instead of drifting
        // over millions of iterations. The high can only rise, and the volume keeps growing.
        change = -change;
        tick.high = std::max(tick.high, tick.close);
        tick.volume += 10.0;
        for (auto& pointer : pointers)
            pointer->ReplaceLast(tick);
        benchmark::DoNotOptimize(pointers.back()->GetLine(0).back());
    }
}
// Two history lengths a hundred times apart: a tick whose cost depended on the length would show
// it here.
BENCHMARK(BM_LiveTickThreeIndicators)->Arg(10000)->Arg(1000000);

// The heavier kinds of each group, one tick each.
void BM_LiveTickThreeWindowedIndicators(benchmark::State& state)
{
    const std::vector<PriceBar> bars = History(10000);
    std::vector<std::unique_ptr<TAPointer>> pointers;
    for (int kind : {TA_BOLLINGER, TA_ADX, TA_STOCHASTIC}) {
        pointers.push_back(TAPointerFactory::Create(kind));
        pointers.back()->Calculate(bars);
    }
    PriceBar tick = bars.back();
    for (auto _ : state) {
        tick.close += 0.01;
        for (auto& pointer : pointers)
            pointer->ReplaceLast(tick);
        benchmark::DoNotOptimize(pointers.back()->GetLine(0).back());
    }
}
BENCHMARK(BM_LiveTickThreeWindowedIndicators);

// A user formula with two indicators and a condition, one tick.
void BM_LiveTickUserFormula(benchmark::State& state)
{
    FormulaProgram program;
    FormulaError error;
    if (!FormulaParser::Parse(L"fast = EMA(C, 12)\nslow = MA(C, 26)\nplot: fast - slow\nplot: RSI(C, 14) > 70", program,
                              error)) {
        state.SkipWithError("script does not parse");
        return;
    }
    // The program is moved into the evaluator and must not be used after this line.
    FormulaEvaluator evaluator(std::move(program));
    const std::vector<PriceBar> bars = History(10000);
    // As with the indicators above, the full calculation stays outside the timed loop, which then
    // replaces the last bar alone.
    evaluator.Calculate(bars);
    PriceBar tick = bars.back();
    for (auto _ : state) {
        tick.close += 0.01;
        evaluator.ReplaceLast(tick);
        benchmark::DoNotOptimize(evaluator.GetPlot(0).back());
    }
}
BENCHMARK(BM_LiveTickUserFormula);

} // namespace

BENCHMARK_MAIN();
