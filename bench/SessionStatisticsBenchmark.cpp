#include "sessionstatistics/SessionStatisticsModule.h"
#include "sessionstatistics/SessionStatisticsWindow.h"
#include "sessionstatistics/StatisticsAlertArguments.h"
#include "platform/ui/UILoop.h"

#include <benchmark/benchmark.h>

namespace {

SessionStatistics MarketOf(int instruments, int shift)
{
    std::vector<AssetStatistics> assets(static_cast<std::size_t>(instruments));
    for (int i = 0; i < instruments; ++i) {
        AssetStatistics& asset = assets[static_cast<std::size_t>(i)];
        asset.AssetName = L"SPOLKA" + std::to_wstring(i);
        const int spread = (i * 37 + shift) % 201;
        asset.change = (spread - 100) / 10.0;
        asset.turnover = 1000.0 * ((i * 13 + shift) % 997);
        asset.volume = 10.0 * i;
        asset.transactions = static_cast<std::uint32_t>((i * 7 + shift) % 503);
        asset.price = 10.0 + i;
    }
    return SessionStatistics::FromAssets(assets, 10);
}

// One snapshot of the whole market, from its arrival to the published view
// data, with the nine alert arguments registered.
void BM_SessionStatisticsSnapshot(benchmark::State& state)
{
    const SessionStatistics snapshots[] = {MarketOf(static_cast<int>(state.range(0)), 0),
                                           MarketOf(static_cast<int>(state.range(0)), 11)};
    SessionStatisticsModule module(SessionStatisticsModule::Services{});
    for (int group = 0; group < 3; ++group)
        for (int direction = 0; direction < 3; ++direction)
            module.RegisterArgument(
                StatisticsAlertArguments::MakeDescription(SessionStatisticsModule::kModuleName, group, direction));
    std::size_t next = 0;
    for (auto _ : state) {
        module.SetNewStatistics(snapshots[next++ % 2]);
        module.ProcessLastSesstionStatistics();
        benchmark::DoNotOptimize(module.GetViewData());
    }
}
BENCHMARK(BM_SessionStatisticsSnapshot)->Arg(800)->Unit(benchmark::kMicrosecond);

// The same with the window open: the worker's pass ends by posting to the
// UI thread (the UI thread takes them between iterations, untimed).
void BM_SessionStatisticsWindowRefresh(benchmark::State& state)
{
    const SessionStatistics snapshots[] = {MarketOf(static_cast<int>(state.range(0)), 0),
                                           MarketOf(static_cast<int>(state.range(0)), 11)};
    UILoop loop;
    SessionStatisticsModule module(SessionStatisticsModule::Services{});
    module.CreateWindowIfNeeded(nullptr);
    std::size_t next = 0;
    for (auto _ : state) {
        module.SetNewStatistics(snapshots[next++ % 2]);
        module.ProcessLastSesstionStatistics();
        state.PauseTiming();
        loop.ProcessPosted();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SessionStatisticsWindowRefresh)->Arg(800)->Unit(benchmark::kMicrosecond);

// The UI thread's side of one snapshot: the five tables' texts fitted to
// their columns and the bars' values.
void BM_SessionStatisticsWindowApply(benchmark::State& state)
{
    UILoop loop;
    SessionStatisticsModule module(SessionStatisticsModule::Services{});
    module.CreateWindowIfNeeded(nullptr);
    SessionStatisticsWindow& window = *module.GetStatisticsWindow();
    std::size_t next = 0;
    const SessionStatistics snapshots[] = {MarketOf(800, 0), MarketOf(800, 11)};
    for (auto _ : state) {
        state.PauseTiming();
        module.SetNewStatistics(snapshots[next++ % 2]);
        module.ProcessLastSesstionStatistics();
        loop.ProcessPosted();
        state.ResumeTiming();
        window.ApplyViewData();
    }
}
BENCHMARK(BM_SessionStatisticsWindowApply)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
