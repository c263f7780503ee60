#include "plugins/simprovider/SimInstrumentCatalogue.h"
#include "plugins/simprovider/SimMarketEngine.h"
#include "plugins/simprovider/SimStatisticsFeed.h"

#include <benchmark/benchmark.h>

using namespace std::chrono;

namespace {

class NullListener : public ISimMarketListener {
public:
    void OnMarketEvents(std::span<const SimEvent> events) override { benchmark::DoNotOptimize(events.data()); }
};

// `count` shares made from the catalogue's, each updating 100 times a second.
SimInstrumentCatalogue ManyShares(SimTime start, std::size_t count)
{
    const SimInstrumentCatalogue warsaw = SimInstrumentCatalogue::Warsaw(start);
    std::vector<SimInstrumentDef> shares;
    for (std::size_t i = 0; shares.size() < count; ++i) {
        SimInstrumentDef def = warsaw.At(i % warsaw.Size());
        if (def.kind != SimInstrumentKind::Share)
            continue;
        def.ticker += std::to_wstring(i);
        def.updatesPerSecond = 100.0;
        shares.push_back(def);
    }
    return SimInstrumentCatalogue(std::move(shares));
}

// Simulated seconds of a market of N instruments; the items are updates.
void BM_SimEngineAdvance(benchmark::State& state)
{
    const SimTime start{sys_days{2025y / February / 12d} + hours{11}};
    const SimInstrumentCatalogue catalogue = ManyShares(start, static_cast<std::size_t>(state.range(0)));
    SimMarketEngine engine(catalogue, SimEngineConfig{});
    NullListener listener;
    engine.AddListener(&listener);
    engine.Start(start);
    SimTime now = start;
    for (auto _ : state) {
        now += milliseconds{50};   // one batch of the real-time driver at 20 Hz
        engine.AdvanceTo(now);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(engine.EventCount()));
}
BENCHMARK(BM_SimEngineAdvance)->Arg(40)->Arg(400)->Arg(4000);

// Ranking and summing the session statistics of N traded shares.
void BM_SimStatisticsSnapshot(benchmark::State& state)
{
    const SimTime start{sys_days{2025y / February / 12d} + hours{11}};
    const SimInstrumentCatalogue catalogue = ManyShares(start, static_cast<std::size_t>(state.range(0)));
    SimMarketEngine engine(catalogue, SimEngineConfig{});
    SimStatisticsFeed feed(catalogue, engine);
    engine.AddListener(&feed);
    engine.Start(start);
    engine.AdvanceTo(start + seconds{5});
    for (auto _ : state)
        benchmark::DoNotOptimize(feed.Snapshot());
}
BENCHMARK(BM_SimStatisticsSnapshot)->Arg(800)->Unit(benchmark::kMicrosecond);

}   // namespace

BENCHMARK_MAIN();
