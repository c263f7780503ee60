// Long runs of the program started offscreen as main() starts it, each a
// process of its own (Qt starts once per process); VALMORO_SOAK_IN_PROCESS=1
// runs them in the benchmark's process instead, for a heap profiler that does
// not follow a fork. VALMORO_SOAK_MINUTES sets the length.
//
// BM_ProgramSoak, memory: the simulated market at ten times its usual rate,
// with a window of every module open on the first instrument (a tick chart,
// a quote table, details, offers, a transaction list, a transactions
// monitor, an orders sheet and the session statistics). The resident set is
// printed at the start, after the first minute and at the end. Target: after
// the first minute it grows by less than 1 MB a minute (the caches fill in
// the second minute, then it stays flat). Default 10 minutes.
//
// BM_ProgramSoakBusy, a long busy session: the market at a hundred times its
// rate (a transaction list reaches its cap of 100,000 trades in about 14
// minutes, and drops its oldest tenth every 10,000 trades after), with the
// quote table, the transaction list, the monitor, the orders sheet, the
// details and the session statistics open. Every 30 s the CPU used since the
// last sample (in cores), the resident set and how far the windows are
// behind (the monitor's newest trade against the provider's clock, and how
// long a message posted from another thread waits) are printed; at the end
// a SIGTERM must close the program and save the session. Targets: from
// minute 5 on the CPU stays within 20 % of its mean, the resident set grows
// no more than the trades kept need, the windows stay within 1 s of the
// clock. Default 30 minutes.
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
#include "platform/modules/tmonitor/TransactionsMonitorWnd.h"
#include "platform/modules/translist/TransListCons.h"
#include "platform/modules/translist/TransListWnd.h"
#include "platform/ui/UILoop.h"
#include "platform/util/OPath.h"
#include "platform/util/UniqueMessage.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

#include <benchmark/benchmark.h>

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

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

std::chrono::minutes SoakLength(int byDefault)
{
    const char* text = std::getenv("VALMORO_SOAK_MINUTES");
    const int minutes = text ? std::atoi(text) : byDefault;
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
    const std::chrono::minutes length = SoakLength(10);
    for (auto minute = 2min; minute <= length; minute += 1min) {
        ui.ProcessEvents(1min);
        report("", ResidentMb());
    }
    figures.endMb = ResidentMb();
    figures.minutes = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60;
    report("end", figures.endMb);
    return true;
}

// Runs `soak` once, in a process of its own unless VALMORO_SOAK_IN_PROCESS
// is set; false (the benchmark skipped) when the program did not run.
template <class SoakFigures>
bool RunSoak(benchmark::State& state, SoakFigures& figures, bool (*soak)(SoakFigures&))
{
    const bool inProcess = std::getenv("VALMORO_SOAK_IN_PROCESS") != nullptr;
    if (inProcess ? soak(figures) : MeasureInChildProcess(figures, soak)) {
        state.SetIterationTime(figures.minutes * 60);
        return true;
    }
    state.SkipWithError("the program did not run");
    return false;
}

void BM_ProgramSoak(benchmark::State& state)
{
    for (auto _ : state) {
        Figures figures;
        if (!RunSoak(state, figures, Soak))
            break;
        state.counters["windows"] = figures.windows;
        state.counters["rssStartMB"] = figures.startMb;
        state.counters["rss1minMB"] = figures.firstMinuteMb;
        state.counters["rssEndMB"] = figures.endMb;
        state.counters["growthMBperMin"] = (figures.endMb - figures.firstMinuteMb) / (figures.minutes - 1);
    }
}
BENCHMARK(BM_ProgramSoak)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// ---- the busy session ----

constexpr double kBusyRateScale = 100;
constexpr auto kSampleEvery = 30s;
constexpr int kMaxSamples = 128;
// Samples before this minute are the start (caches, the first fills).
constexpr double kSteadyFromMinute = 5;

struct BusySample {
    double minute = 0;
    double cpuCores = 0;
    double rssMb = 0;
    double behindS = 0;   // the monitor's newest trade against the provider's clock
    double postWaitMs = 0; // a message posted from another thread, until it ran
    double listTrades = 0; // trades the transaction list took so far
};

struct BusyFigures {
    int windows = 0;
    int samples = 0;
    BusySample sample[kMaxSamples];
    bool savedOnSigterm = false;
    double closeSeconds = 0;
    double minutes = 0;
};

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The quote table, the transaction list, the monitor, the orders sheet, the
// details and the session statistics; the count opened.
int OpenSixWindows(QtUIHost& ui, MainFrame& frame)
{
    frame.SendMessage(WM_ACTIVATEAPP, 1);
    const auto gridOpened = [](auto* consumer) { return [consumer] { return !consumer->GetWindows().empty(); }; };
    int windows = OpenWithKey(ui, frame, VK_F3, [] { return !GetTableConsumer()->GetTables().empty(); });
    windows += OpenWithKey(ui, frame, VK_F7, gridOpened(GetTransListConsumer()));
    windows += OpenWithKey(ui, frame, VK_F8, gridOpened(GetTransactionsMonitorConsumer()));
    windows += OpenOrdersSheet(ui) != nullptr;
    windows += OpenWithKey(ui, frame, VK_F5, gridOpened(GetDetailsConsumer()));
    frame.SendMessage(WM_COMMAND, CmdTargetGeneral::kSessionStatistics);
    windows += AppMediator::Instance()->GetSessionStatisticsModule() != nullptr;
    return windows;
}

int SecondsOfDay(const std::wstring& time)
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    return std::swscanf(time.c_str(), L"%d:%d:%d", &hours, &minutes, &seconds) == 3 ? hours * 3600 + minutes * 60 + seconds
                                                                                    : -1;
}

// How far the monitor's newest trade is behind the provider's clock, in
// seconds (0 when either is not known yet).
double MonitorBehind(const Asset& asset)
{
    const auto& monitors = GetTransactionsMonitorConsumer()->GetWindows();
    ProviderBase* provider = asset.GetProvider();
    if (monitors.empty() || !provider)
        return 0;
    auto* monitor = static_cast<TransactionsMonitorWnd*>(monitors.front());
    const int shown = SecondsOfDay(monitor->GetCellText(0, TransactionsMonitorWnd::TimeColumn));
    const NDateTime clock = provider->GetLastTime();
    if (shown < 0 || !clock.IsValid())
        return 0;
    return std::max(0, clock.GetHour() * 3600 + clock.GetMinute() * 60 + clock.GetSecond() - shown);
}

// How long a message posted from another thread waits for the UI thread.
double PostWaitMs(QtUIHost& ui, MainFrame& frame)
{
    static const UniqueMessage probe(L"SoakBenchmark_Probe");
    UILoop& loop = ui.GetLoop();
    const WndHandle target = frame.GetSafeHwnd();
    bool ran = false;
    const int hook = loop.AddMessageHook([&](const Msg& message) {
        ran = ran || (message.message == probe.GetId() && message.hwnd == target);
        return false;
    });
    const auto posted = std::chrono::steady_clock::now();
    std::thread([&] { loop.PostMessage(target, probe.GetId(), 0, 0); }).join();
    ui.ProcessEventsUntil([&] { return ran; }, 10s);
    loop.RemoveMessageHook(hook);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - posted).count();
}

double ListTrades()
{
    const auto& lists = GetTransListConsumer()->GetWindows();
    return lists.empty() ? 0 : static_cast<double>(static_cast<TransListWnd*>(lists.front())->GetLastTradeNumber());
}

// SIGTERM as at logout: the frame closes and the session is saved.
bool CloseBySigterm(QtUIHost& ui, MainFrame& frame, double& seconds)
{
    namespace fs = std::filesystem;
    const fs::path session = OPath::ToFsPath(frame.GetLastSessionPath());
    std::error_code error;
    fs::remove(session, error);
    const auto sent = std::chrono::steady_clock::now();
    kill(getpid(), SIGTERM);
    const bool closed = ui.ProcessEventsUntil([&] { return !Wnd::IsWindow(frame.GetSafeHwnd()); }, 20s);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
    return closed && fs::exists(session);
}

bool SoakBusy(BusyFigures& figures)
{
    BenchProgram program;
    QtUIHost& ui = program.Ui();
    if (!program.Start(kBusyRateScale))
        return false;
    const std::shared_ptr<Asset> asset = SelectFirstAsset();
    if (!asset)
        return false;
    MainFrame& frame = *program.run.frame;
    figures.windows = OpenSixWindows(ui, frame);
    const auto start = std::chrono::steady_clock::now();
    const auto length = SoakLength(30);
    double cpuBefore = ProcessCpuSeconds();
    auto before = start;
    while (figures.samples < kMaxSamples && std::chrono::steady_clock::now() - start < length) {
        ui.ProcessEvents(kSampleEvery);
        const auto now = std::chrono::steady_clock::now();
        const double cpu = ProcessCpuSeconds();
        BusySample& sample = figures.sample[figures.samples++];
        sample.minute = std::chrono::duration<double>(now - start).count() / 60;
        sample.cpuCores = (cpu - cpuBefore) / std::chrono::duration<double>(now - before).count();
        sample.rssMb = ResidentMb();
        sample.behindS = MonitorBehind(*asset);
        sample.postWaitMs = PostWaitMs(ui, frame);
        sample.listTrades = ListTrades();
        std::printf("soak busy: %6.2f min  CPU %5.2f cores  RSS %8.1f MB  behind %4.0f s  post wait %7.1f ms  list trades %8.0f\n",
                    sample.minute, sample.cpuCores, sample.rssMb, sample.behindS, sample.postWaitMs, sample.listTrades);
        std::fflush(stdout);
        cpuBefore = ProcessCpuSeconds();
        before = std::chrono::steady_clock::now();
    }
    figures.minutes = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60;
    figures.savedOnSigterm = CloseBySigterm(ui, frame, figures.closeSeconds);
    std::printf("soak busy: SIGTERM %s in %.2f s\n", figures.savedOnSigterm ? "saved the session" : "did NOT save the session",
                figures.closeSeconds);
    std::fflush(stdout);
    return true;
}

void BM_ProgramSoakBusy(benchmark::State& state)
{
    for (auto _ : state) {
        BusyFigures figures;
        if (!RunSoak(state, figures, SoakBusy))
            break;
        // The steady part: from minute 5 on.
        double cpuMin = 1e9;
        double cpuMax = 0;
        double cpuSum = 0;
        int steady = 0;
        double behindMax = 0;
        double waitMax = 0;
        const BusySample* first = nullptr;
        const BusySample* last = nullptr;
        for (int i = 0; i < figures.samples; ++i) {
            const BusySample& sample = figures.sample[i];
            behindMax = std::max(behindMax, sample.behindS);
            waitMax = std::max(waitMax, sample.postWaitMs);
            if (sample.minute < kSteadyFromMinute)
                continue;
            first = first ? first : &sample;
            last = &sample;
            cpuMin = std::min(cpuMin, sample.cpuCores);
            cpuMax = std::max(cpuMax, sample.cpuCores);
            cpuSum += sample.cpuCores;
            ++steady;
        }
        state.counters["windows"] = figures.windows;
        state.counters["behindMaxS"] = behindMax;
        state.counters["postWaitMaxMs"] = waitMax;
        state.counters["savedOnSigterm"] = figures.savedOnSigterm ? 1 : 0;
        state.counters["closeS"] = figures.closeSeconds;
        if (steady > 0) {
            const double mean = cpuSum / steady;
            state.counters["cpuMeanCores"] = mean;
            state.counters["cpuSpreadPct"] = 100 * std::max(cpuMax - mean, mean - cpuMin) / mean;
            state.counters["rss5minMB"] = first->rssMb;
            state.counters["rssEndMB"] = last->rssMb;
            const double trades = last->listTrades - first->listTrades;
            if (trades > 0)
                state.counters["rssMBperMillionTrades"] = (last->rssMb - first->rssMb) / trades * 1e6;
        }
    }
}
BENCHMARK(BM_ProgramSoakBusy)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
