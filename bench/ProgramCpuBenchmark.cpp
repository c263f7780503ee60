// The whole program's CPU with the simulated market running: the program
// started offscreen as main() starts it, with the simulation's update rate
// at its usual value and at 10x ("UpdateRateScale"), with and without an
// orders sheet open on the first instrument. The process's CPU time (all its
// threads) over a few seconds of wall time, as cores used. Target: under
// one core at 10x with a sheet open. Each run is a process of its own (Qt
// cannot be started twice in one process).
#include "bench/ProgramRunBench.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>

using namespace std::chrono_literals;

namespace {

constexpr auto kWarmUp = 1500ms;
constexpr auto kMeasured = 4s;

struct Figures {
    double cpuSeconds = 0;
    double wallSeconds = 0;
    int sheetRows = 0;
};

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// One program run; false when it did not start or the sheet did not open.
bool MeasureProgram(double rateScale, bool withSheet, Figures& figures)
{
    BenchProgram program;
    QtUIHost& ui = program.Ui();
    if (!program.Start(rateScale))
        return false;
    OrderSheetMainDlg* sheet = withSheet && SelectFirstAsset() ? OpenOrdersSheet(ui) : nullptr;
    if (withSheet && !sheet)
        return false;
    ui.ProcessEvents(kWarmUp);
    const double cpuBefore = CpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    ui.ProcessEvents(kMeasured);
    figures.cpuSeconds = CpuSeconds() - cpuBefore;
    figures.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    figures.sheetRows = sheet ? sheet->GetPaneManager().GetUpperPane()->GetRowCount() : 0;
    return true;
}

void BM_ProgramCpu(benchmark::State& state)
{
    const double rateScale = static_cast<double>(state.range(0));
    const bool withSheet = state.range(1) != 0;
    for (auto _ : state) {
        Figures figures;
        const auto measure = [&](Figures& measured) { return MeasureProgram(rateScale, withSheet, measured); };
        if (!MeasureInChildProcess(figures, measure)) {
            state.SkipWithError("the program did not run");
            break;
        }
        state.SetIterationTime(figures.wallSeconds);
        state.counters["cores"] = figures.cpuSeconds / figures.wallSeconds;
        state.counters["sellRows"] = figures.sheetRows;
    }
}
BENCHMARK(BM_ProgramCpu)
    ->ArgsProduct({{1, 10}, {0, 1}})
    ->ArgNames({"rate", "sheet"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
