#include "sessionstatistics/SessionStatisticsModule.h"
#include "sessionstatistics/StatisticsAlertArguments.h"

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

} // namespace
BENCHMARK_MAIN();
