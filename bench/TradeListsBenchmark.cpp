// Trades appended to a transaction list and to a transactions monitor that
// already hold 1,000, 10,000 or 100,000 trades (the list's cap: those runs
// cross it, the oldest tenth going at once): 25 trades a timer pass, as the
// simulated market at a hundred times its rate brings them, handed over as
// a provider's data thread does and taken by the window's timer pass. The
// cost a trade is fitted over the rows kept (Google Benchmark's complexity
// fit): target constant or logarithmic, never linear. Beside it, the same
// trades through the window's live feed alone.
#include "platform/modules/grids/GridLiveFeed.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"
#include "platform/modules/tmonitor/TransactionsMonitorWnd.h"
#include "platform/modules/translist/TransListCons.h"
#include "platform/modules/translist/TransListWnd.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowStyles.h"

#include "QuotesBenchProvider.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <vector>

namespace {

constexpr int kTradesPerPass = 25;
// Passes a run: 10,000 trades, so that the list at its cap drops its
// oldest tenth once in a run, as it does every 10,000 trades.
constexpr int kPasses = 400;

// A window of the kind in a panel, watching one instrument.
template <class Consumer, class Window>
struct BenchWindow {
    BenchWindow()
    {
        panel.Create(L"", WS_VISIBLE, {0, 0, 600, 800});
        asset = Asset(&provider, L"KRW", L"");
        if constexpr (std::is_same_v<Window, TransListWnd>)
            window = static_cast<Window*>(consumer.OpenWindow(panel, std::make_unique<Window>(consumer, asset)));
        else
            window = static_cast<Window*>(
                consumer.OpenWindow(panel, std::make_unique<Window>(consumer, std::vector<Asset>{asset})));
    }
    ~BenchWindow() { panel.DestroyWindow(); }
    // `count` trades, then the window's timer pass.
    void Trade(int count)
    {
        for (int i = 0; i < count; ++i, ++number)
            provider.m_receiver->OnTrade(asset, {NDateTime(2026, 12, 15, 10, 0, 0), 10.0 + (number % 7) * 0.01, 10.0, number});
        window->ApplyLiveData();
    }

    UILoop loop{UILoop::TimeSource::Manual};
    QuotesBenchProvider provider;
    Consumer consumer;
    Wnd panel;
    Asset asset;
    Window* window = nullptr;
    std::int64_t number = 1;
};

template <class Consumer, class Window>
void AppendTrades(benchmark::State& state)
{
    BenchWindow<Consumer, Window> bench;
    if (!bench.window || !bench.provider.m_receiver) {
        state.SkipWithError("no window");
        return;
    }
    const auto held = static_cast<int>(state.range(0));
    for (int filled = 0; filled < held; filled += 10000)
        bench.Trade(std::min(10000, held - filled));
    // A few passes first: the first ones make what the window keeps for good.
    for (int pass = 0; pass < 20; ++pass)
        bench.Trade(kTradesPerPass);
    for (auto _ : state)
        bench.Trade(kTradesPerPass);
    state.SetComplexityN(held);
    state.SetItemsProcessed(state.iterations() * kTradesPerPass);
    state.counters["rows"] = bench.window->GetTable().GetRowCount();
}

void BM_TransListAppend(benchmark::State& state)
{
    AppendTrades<TransListCons, TransListWnd>(state);
}
BENCHMARK(BM_TransListAppend)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(static_cast<int>(TransListWnd::kMaxTrades))
    ->Iterations(kPasses)
    ->Complexity();

void BM_TransactionsMonitorAppend(benchmark::State& state)
{
    AppendTrades<TransactionsMonitorConsumer, TransactionsMonitorWnd>(state);
}
BENCHMARK(BM_TransactionsMonitorAppend)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(kPasses)->Complexity();

// The baseline: the same passes through a live feed alone.
void BM_FeedOnly(benchmark::State& state)
{
    GridLiveFeed feed;
    const Asset asset(nullptr, L"KRW", L"");
    std::int64_t number = 1;
    for (auto _ : state) {
        for (int i = 0; i < kTradesPerPass; ++i, ++number)
            feed.OnTrade(asset, {NDateTime(2026, 12, 15, 10, 0, 0), 10.0, 10.0, number});
        benchmark::DoNotOptimize(feed.Take());
    }
    state.SetItemsProcessed(state.iterations() * kTradesPerPass);
}
BENCHMARK(BM_FeedOnly)->Iterations(kPasses);

} // namespace

BENCHMARK_MAIN();
