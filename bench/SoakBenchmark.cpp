// Memory over a long run: the program started offscreen as main() starts it,
// the simulated market at ten times its usual rate, with a window of every
// module open on the first instrument (a tick chart, a quote table, details,
// offers, a transaction list, a transactions monitor, an orders sheet and
// the session statistics). The resident set is printed at the start, after
// the first minute and at the end. Target: after the first minute it grows
// by less than 1 MB a minute (the caches fill in the second minute, then it
// stays flat). VALMORO_SOAK_MINUTES sets the length (default 10). The run
// is a process of its own (Qt starts once per process);
// VALMORO_SOAK_IN_PROCESS=1 runs it in the benchmark's process instead, for
// a heap profiler that does not follow a fork.
#include "app/MainFrame.h"
#include "bench/ProgramRunBench.h"
#include "commands/CmdTargetGeneral.h"
#include "platform/core/DataRequestParams.h"
#include "platform/core/ShowedRange.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"
#include "platform/modules/translist/TransListCons.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

using namespace std::chrono_literals;

namespace {

constexpr double kRateScale = 10;
constexpr auto kSettle = 5s;

struct Figures {
    double startMb = 0;
    double firstMinuteMb = 0;
    double endMb = 0;
    double minutes = 0;
    int windows = 0;
};

double ResidentMb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::chrono::minutes SoakLength()
{
    const char* text = std::getenv("VALMORO_SOAK_MINUTES");
    const int minutes = text ? std::atoi(text) : 10;
    return std::chrono::minutes(minutes >= 2 ? minutes : 2);
}

// Presses `key` in the active panel and waits for `opened`.
bool OpenWithKey(QtUIHost& ui, MainFrame& frame, unsigned key, const std::function<bool()>& opened)
{
    Wnd* view = frame.GetActivePanelView();
    view->SetFocus();
    view->PostMessage(WM_KEYDOWN, key);
    view->PostMessage(WM_KEYUP, key);
    return ui.ProcessEventsUntil(opened, 10s);
}

// A chart of every trade ("Transakcja") of the last session.
bool OpenTickChart(const Asset& asset, MainFrame& frame)
{
    auto params = std::make_shared<DataRequestParams>();
    params->SetInterval(EInterval(1));
    params->SetMultiplicity(1);
    auto range = std::make_shared<ShowedRange>();
    range->SetShowedRangeType(ShowedRange::SessionCount);
    range->SetDeclaredSessionsCount(1);
    GetChartConsumer()->OpenNewChart(frame.GetActivePanelView(), asset, params, range, ectLine, etatLinear);
    int charts = 0;
    GetChartConsumer()->ListAllRunningCharts([&](ModuleWndBase*) { ++charts; });
    return charts == 1;
}

// Opens a window of every module on the current instrument; the count opened.
int OpenEveryModule(QtUIHost& ui, MainFrame& frame, const Asset& asset)
{
    // Offscreen the program is never made the active application.
    frame.SendMessage(WM_ACTIVATEAPP, 1);
    int windows = OpenTickChart(asset, frame) ? 1 : 0;
    const auto gridOpened = [](auto* consumer) { return [consumer] { return !consumer->GetWindows().empty(); }; };
    windows += OpenWithKey(ui, frame, VK_F3, [] { return !GetTableConsumer()->GetTables().empty(); });
    windows += OpenWithKey(ui, frame, VK_F5, gridOpened(GetDetailsConsumer()));
    windows += OpenWithKey(ui, frame, VK_F6, gridOpened(GetOffersConsumer()));
    windows += OpenWithKey(ui, frame, VK_F7, gridOpened(GetTransListConsumer()));
    windows += OpenWithKey(ui, frame, VK_F8, gridOpened(GetTransactionsMonitorConsumer()));
    windows += OpenOrdersSheet(ui) != nullptr;
    frame.SendMessage(WM_COMMAND, CmdTargetGeneral::kSessionStatistics);
    windows += AppMediator::Instance()->GetSessionStatisticsModule() != nullptr;
    return windows;
}

bool Soak(Figures& figures)
{
    BenchProgram program;
    QtUIHost& ui = program.Ui();
    if (!program.Start(kRateScale))
        return false;
    const std::shared_ptr<Asset> asset = SelectFirstAsset();
    if (!asset)
        return false;
    figures.windows = OpenEveryModule(ui, *program.run.frame, *asset);
    ui.ProcessEvents(kSettle);
    const auto start = std::chrono::steady_clock::now();
    const auto report = [&start](const char* when, double mb) {
        const double minutes = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60;
        std::printf("soak: %-12s %6.2f min  RSS %8.1f MB\n", when, minutes, mb);
        std::fflush(stdout);
    };
    figures.startMb = ResidentMb();
    report("start", figures.startMb);
    ui.ProcessEvents(1min);
    figures.firstMinuteMb = ResidentMb();
    report("first minute", figures.firstMinuteMb);
    const std::chrono::minutes length = SoakLength();
    for (auto minute = 2min; minute <= length; minute += 1min) {
        ui.ProcessEvents(1min);
        report("", ResidentMb());
    }
    figures.endMb = ResidentMb();
    figures.minutes = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60;
    report("end", figures.endMb);
    return true;
}

void BM_ProgramSoak(benchmark::State& state)
{
    for (auto _ : state) {
        Figures figures;
        const bool inProcess = std::getenv("VALMORO_SOAK_IN_PROCESS") != nullptr;
        if (!(inProcess ? Soak(figures) : MeasureInChildProcess(figures, Soak))) {
            state.SkipWithError("the program did not run");
            break;
        }
        state.SetIterationTime(figures.minutes * 60);
        state.counters["windows"] = figures.windows;
        state.counters["rssStartMB"] = figures.startMb;
        state.counters["rss1minMB"] = figures.firstMinuteMb;
        state.counters["rssEndMB"] = figures.endMb;
        state.counters["growthMBperMin"] = (figures.endMb - figures.firstMinuteMb) / (figures.minutes - 1);
    }
}
BENCHMARK(BM_ProgramSoak)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
