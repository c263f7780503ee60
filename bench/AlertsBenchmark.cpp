// The local alert engine under load: argument updates fed through
// IAlertModule from a producer thread, queued, applied and evaluated on the
// alerts' worker thread. 1,000 alerts over 200 arguments (five alerts watch
// each argument, "argument > 1000"); ordinary values stay below the limit and
// a spike now and then fires the five alerts of its argument.
//
// BM_UpdatesThroughput: the worker's throughput, one update in 10,000 firing
//   an alert: a round queues a million updates while the worker waits, and
//   its time runs from the worker's release until it has applied the last
//   one. "worker_ns_per_update" is the worker thread's own processor time
//   per update, the throughput of one free core whatever else the machine
//   runs: the median of nine rounds, with the fastest and slowest beside it.
//   Beside it, measured in the same run on this thread, the least work the
//   same updates need ("least_ns_per_update": one look-up of the argument
//   and the comparisons of its five alerts, the median of nine rounds) and
//   the worker's figure as a multiple of it ("times_least", goal: under 3),
//   which reads alike on a fast machine and a slow one. Each worker round is
//   followed by a round of the least work.
// BM_UpdatesInFlow: the same with the worker taking the updates while the
//   producer queues them, so it includes the two threads' exchange and
//   depends on where the two are placed.
// BM_FiringLatencyAt100k: updates paced at 100,000 a second, one in 100
//   firing (enough firings for a percentile); the latency of each firing is
//   taken from the producer's call to the moment GenerateAlert hands the
//   fired alert to the display plug-ins. Beside the percentiles: those of
//   the first firing of an update and of the steps between the firings of
//   one update, and how often a second the worker went to wait.
#include "alerts/AlertModuleEx.h"
#include "alerts/IAlertModuleHost.h"
#include "platform/core/AlertExprArgDesc.h"
#include "platform/core/AlertExprArgValue.h"
#include "platform/core/GeneratedAlertInfo.h"
#include "platform/core/IAlertArgumentSource.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/util/OPath.h"

#include "Percentile.h"

#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr wchar_t kSourceName[] = L"Bench";
constexpr int kArguments = 200;
constexpr int kAlertsPerArgument = 5;
constexpr double kLimit = 1000.0;
constexpr std::int64_t kEpochMs = 1'700'000'000'000;
// A spike in the throughput rounds: one update in 10,000 fires an alert.
constexpr std::int64_t kThroughputSpikeEvery = kAlertsPerArgument * 10'000;

// The processor time the calling thread has used.
std::int64_t ThreadCpuNs()
{
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return static_cast<std::int64_t>(cpu.tv_sec) * 1'000'000'000 + cpu.tv_nsec;
}

// The value of update `n`: a spike every `spikeEvery` updates, else an
// ordinary value below the limit.
double UpdateValue(std::int64_t n, std::int64_t spikeEvery)
{
    return n % spikeEvery == 0 ? kLimit + 1 : static_cast<double>(n % 997);
}

// A source that accepts every argument.
class BenchSource : public IAlertArgumentSource {
public:
    void SendArgumentValues(std::shared_ptr<AlertExprArgList>) override {}
    void ForwardArgumentEvent(const AlertExprArgDesc&) override {}
    bool IsArgumentSupported(const AlertExprArgDesc&) override { return true; }
    bool RegisterArgument(const AlertExprArgDesc&) override { return true; }
    void UnregisterArgument(const AlertExprArgDesc&) override {}
};

// The application's services as far as the alert engine asks for them.
class BenchMediator : public IAppMediator {
public:
    int GetEditionCode() const override { return 2; }
    ProviderBase* GetRunningProvider(const std::wstring&) const override { return nullptr; }
    ProviderBase* GetProviders(std::vector<ProviderBase*>&) const override { return nullptr; }
    std::wstring GetAppName() const override { return L"Valmoro4"; }
    void SaveAdditionalLogBuffer() override {}
    void AddLogToBuffer(const std::wstring&, const std::wstring&, int, const std::wstring&) override {}
    void LogInfo(const std::wstring&, const std::wstring&, int, const std::wstring&) override {}
    void LogWarning(const std::wstring&, const std::wstring&, int, const std::wstring&) override {}
    void LogError(const std::wstring&, const std::wstring&, int, const std::wstring&) override {}
    void LogErrorEx(const std::wstring&, const std::wstring&, int, const std::exception&) override {}
    void ShowInfo(const std::wstring&, const std::wstring&) override {}
    void ShowWarning(const std::wstring&, const std::wstring&) override {}
    void ShowError(const std::wstring&, const std::wstring&) override {}
    int ShowMessage(const std::wstring&, const std::wstring&, int) override { return -1; }
    void InitSetAllSeries() override {}
    void NotifyProviderAssetsChanged(ProviderBase*) override {}
    void RefreshStatusBar() override {}
    void GetAllSeries(std::set<DSProp>&) const override {}
    void GetProviderNames(std::vector<std::wstring>&) const override {}
    std::wstring GetUserAppDataPath(const std::wstring& sub) const override
    {
        return OPath::Combine(OPath::GetProductAppDataFolder(true), sub);
    }
    std::wstring GetUserDocumentsFolder() const override { return {}; }
    IAlertArgumentSource* GetAlertArgumentSource(const std::wstring& name) const override
    {
        return name == kSourceName ? const_cast<BenchSource*>(&m_source) : nullptr;
    }
    ProviderBase* GetCurrentProvider() const override { return nullptr; }
    std::thread::id GetMainThreadId() const override { return {}; }
    void AddOperationsToDoToProgress(int) override {}
    void SetOperationsDidToProgress(int) override {}
    void NotifyLastTimeChanged(ProviderBase*) override {}
    void ShowProviderStatusPane(ProviderBase*, bool) override {}
    std::wstring GetInstallSettingsFolderName() const override { return L"InstallSettings"; }
    void CallCurrentProviderSlot51(long) override {}
    void GetUserSettings(UserSettings&) const override {}

private:
    BenchSource m_source;
};

// Hears every firing: its update number (the value's time) and the moment.
class BenchHost : public IAlertModuleHost {
public:
    void NotifyAlertGenerated(const GeneratedAlertInfo& info) override
    {
        const auto now = Clock::now();
        const std::int64_t update = info.GetTime().GetMilliseconds() - kEpochMs;
        std::unique_lock lock(m_mutex);
        if (info.GetAlertName() == L"sentinel") {
            // On the worker thread: how much processor time it has used.
            m_workerCpuNs = ThreadCpuNs();
            m_workerTid = gettid();
            ++m_sentinels;
            m_changed.notify_all();
            m_changed.wait(lock, [&] { return !m_holding; });
            return;
        }
        ++m_fired;
        if (m_callTimes && update >= 0 && static_cast<std::size_t>(update) < m_callTimes->size())
            m_firings.push_back({update, std::chrono::duration<double, std::micro>(now - (*m_callTimes)[update]).count()});
    }
    bool PostToMainFrame(unsigned) override { return true; }

    // The next sentinel keeps the worker waiting until Release.
    void HoldAtNextSentinel()
    {
        std::lock_guard lock(m_mutex);
        m_holding = true;
    }
    void Release()
    {
        std::lock_guard lock(m_mutex);
        m_holding = false;
        m_changed.notify_all();
    }
    // The worker's processor time when the sentinel fired the `count`th time.
    std::int64_t WaitForSentinels(int count)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_sentinels >= count; });
        return m_workerCpuNs;
    }
    struct Firing {
        std::int64_t update;
        double latencyUs;
    };
    void TrackLatencies(const std::vector<Clock::time_point>* callTimes)
    {
        std::lock_guard lock(m_mutex);
        m_callTimes = callTimes;
        m_firings.clear();
    }
    // In the order fired.
    std::vector<Firing> Firings()
    {
        std::lock_guard lock(m_mutex);
        return m_firings;
    }
    // How many times the worker has waited (its voluntary context switches),
    // once a sentinel has told which thread it is.
    long WorkerWaits()
    {
        pid_t tid = 0;
        {
            std::lock_guard lock(m_mutex);
            tid = m_workerTid;
        }
        std::ifstream status("/proc/self/task/" + std::to_string(tid) + "/status");
        const std::string key = "voluntary_ctxt_switches:";
        for (std::string line; std::getline(status, line);)
            if (line.rfind(key, 0) == 0)
                return std::stol(line.substr(key.size()));
        return 0;
    }
    long Fired()
    {
        std::lock_guard lock(m_mutex);
        return m_fired;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_sentinels = 0;
    bool m_holding = false;
    std::int64_t m_workerCpuNs = 0;
    long m_fired = 0;
    const std::vector<Clock::time_point>* m_callTimes = nullptr;
    std::vector<Firing> m_firings;
    pid_t m_workerTid = 0;
};

// The engine with its alerts, in user folders of its own.
class AlertEngine {
public:
    AlertEngine() : m_root(std::filesystem::temp_directory_path() / ("bench-alerts-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_root);
        OPath::SetTestRoot(OPath::FromFsPath(m_root));
        PluginBase::Init(&m_mediator);
        AlertModuleSeams seams;
        seams.host = &m_host;
        m_module = std::make_unique<AlertModuleEx>(seams);
        for (int a = 0; a < kArguments; ++a) {
            AlertExprArgDesc argument(kSourceName, 1, L"W" + std::to_wstring(a), L"Kurs");
            argument.SetSeriesBasedArgumentSourceID(1, DSProp(a + 1, L"Kurs"));
            m_arguments.push_back(argument);
            for (int i = 0; i < kAlertsPerArgument; ++i)
                AddAlert(L"A" + std::to_wstring(a) + L"-" + std::to_wstring(i), argument, kLimit);
        }
        m_sentinel = AlertExprArgDesc(kSourceName, 2, L"sentinel", L"");
        AddAlert(L"sentinel", m_sentinel, 0.0);
    }
    ~AlertEngine()
    {
        m_module.reset();
        PluginBase::NullifyAppMediator();
        OPath::SetTestRoot(L"");
        std::filesystem::remove_all(m_root);
    }

    IAlertModule& Alerts() { return *m_module; }
    const std::vector<AlertExprArgDesc>& Arguments() const { return m_arguments; }
    BenchHost& Host() { return m_host; }

    // Update `n`: a spike every `spikeEvery` updates, else an ordinary value.
    void Update(std::int64_t n, std::int64_t spikeEvery)
    {
        const double value = UpdateValue(n, spikeEvery);
        m_module->OnUpdateArgValue(m_arguments[static_cast<std::size_t>(n % kArguments)],
                                   AlertExprArgValue(NDateTime::FromMilliseconds(kEpochMs + n), value, 2));
    }
    // Behind every update queued so far: the sentinel alert falls and rises.
    void Sentinel(std::int64_t n)
    {
        m_module->OnUpdateArgValue(m_sentinel, AlertExprArgValue(NDateTime::FromMilliseconds(kEpochMs + n), -1, 0));
        m_module->OnUpdateArgValue(m_sentinel, AlertExprArgValue(NDateTime::FromMilliseconds(kEpochMs + n + 1), 1, 0));
    }

private:
    void AddAlert(const std::wstring& name, const AlertExprArgDesc& argument, double limit)
    {
        auto alert = std::make_shared<BLAlert>();
        AlertProps& props = alert->GetProps();
        props.Name = name;
        props.Sound = props.Mail = props.Window = false;   // no notification beyond the plug-ins
        alert->SetAssociatedArg(argument);
        auto& side = alert->GetSellSide();
        side.SetEnabled(true);
        auto& expression = side.AddExpression(0);
        expression.SetOperandArg(argument, SimpleExpr::Left);
        expression.GetConstant(SimpleExpr::Right).Set(limit, 0);
        expression.GetConstant(SimpleExpr::Right).SetConstant(true);
        m_module->StoreAlert(alert);
    }

    std::filesystem::path m_root;
    BenchMediator m_mediator;
    BenchHost m_host;
    std::unique_ptr<AlertModuleEx> m_module;
    std::vector<AlertExprArgDesc> m_arguments;
    AlertExprArgDesc m_sentinel;
};

// The least work of an update, as a baseline for the worker's: one look-up
// of its argument and the comparisons of the alerts linked to it, on the
// calling thread, nothing queued.
class LeastWork {
public:
    explicit LeastWork(const std::vector<AlertExprArgDesc>& arguments)
    {
        for (const AlertExprArgDesc& argument : arguments)
            m_limits[argument].assign(kAlertsPerArgument, kLimit);
    }

    // The processor time per update of `updates` made as AlertEngine makes
    // them.
    double NsPerUpdate(const std::vector<AlertExprArgDesc>& arguments, std::int64_t updates, std::int64_t spikeEvery)
    {
        const std::int64_t before = ThreadCpuNs();
        for (std::int64_t n = 0; n < updates; ++n) {
            const auto found = m_limits.find(arguments[static_cast<std::size_t>(n % kArguments)]);
            const double value = UpdateValue(n, spikeEvery);
            for (const double limit : found->second)
                m_fired += value > limit;
        }
        benchmark::DoNotOptimize(m_fired);
        return static_cast<double>(ThreadCpuNs() - before) / static_cast<double>(updates);
    }

private:
    std::unordered_map<AlertExprArgDesc, std::vector<double>> m_limits;
    long m_fired = 0;
};

// One round: `updates` values between two sentinels, from a producer thread
// of its own (placed anew by the scheduler each round); the worker's
// processor time per update. A backlog round holds the worker at the first
// sentinel until everything is queued; a flowing one lets it take the
// values while they come.
double WorkerNsPerUpdate(AlertEngine& engine, std::int64_t& next, int& sentinels, std::int64_t updates,
                         bool backlog, double& seconds)
{
    if (backlog)
        engine.Host().HoldAtNextSentinel();
    engine.Sentinel(next);
    const std::int64_t cpuBefore = engine.Host().WaitForSentinels(++sentinels);
    const std::int64_t first = next + 2;
    auto start = Clock::now();
    std::thread producer([&] {
        for (std::int64_t n = first; n < first + updates; ++n)
            engine.Update(n, kThroughputSpikeEvery);
        engine.Sentinel(first + updates);
    });
    if (backlog) {
        producer.join();
        start = Clock::now();
        engine.Host().Release();
    }
    const std::int64_t cpuAfter = engine.Host().WaitForSentinels(++sentinels);
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (producer.joinable())
        producer.join();
    next = first + updates + 2;
    return static_cast<double>(cpuAfter - cpuBefore) / static_cast<double>(updates);
}

// A round's figure depends on where the scheduler puts the producer and the
// worker (on a virtual machine a cache line may take several times longer
// between some pairs of cores than between others, and other processes
// share the cores) and on the queue's memory being touched for the first
// time. So a first round is not counted and the figure is the median of
// rounds, with the fastest and the slowest beside it. A round of the least
// work follows each round, so that a machine whose load changes during the
// run weighs on both figures alike.
void UpdateRounds(benchmark::State& state, bool backlog)
{
    const std::int64_t updates = state.range(0);
    AlertEngine engine;
    std::int64_t next = 0;
    int sentinels = 0;
    double seconds = 0;
    WorkerNsPerUpdate(engine, next, sentinels, updates, backlog, seconds);
    const long firedBefore = engine.Host().Fired();
    LeastWork least(engine.Arguments());
    std::vector<double> rounds;
    std::vector<double> leastRounds;
    for (auto _ : state) {
        rounds.push_back(WorkerNsPerUpdate(engine, next, sentinels, updates, backlog, seconds));
        state.SetIterationTime(seconds);
        state.PauseTiming();
        leastRounds.push_back(least.NsPerUpdate(engine.Arguments(), updates, kThroughputSpikeEvery));
        state.ResumeTiming();
    }
    std::sort(rounds.begin(), rounds.end());
    std::sort(leastRounds.begin(), leastRounds.end());
    const long fired = engine.Host().Fired() - firedBefore;
    state.SetItemsProcessed(state.iterations() * updates);
    state.counters["worker_ns_per_update"] = Percentile(rounds, 0.5);
    state.counters["worker_ns_min"] = rounds.front();
    state.counters["worker_ns_max"] = rounds.back();
    state.counters["least_ns_per_update"] = Percentile(leastRounds, 0.5);
    state.counters["times_least"] = Percentile(rounds, 0.5) / Percentile(leastRounds, 0.5);
    state.counters["fired"] = static_cast<double>(fired);
    state.counters["updates_per_fire"] = static_cast<double>(state.iterations() * updates) / std::max(1L, fired);
}

void BM_UpdatesThroughput(benchmark::State& state)
{
    UpdateRounds(state, true);
}
BENCHMARK(BM_UpdatesThroughput)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_UpdatesInFlow(benchmark::State& state)
{
    UpdateRounds(state, false);
}
BENCHMARK(BM_UpdatesInFlow)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_FiringLatencyAt100k(benchmark::State& state)
{
    constexpr std::int64_t kUpdates = 400'000;   // four seconds
    constexpr auto kPeriod = std::chrono::microseconds(10);
    AlertEngine engine;
    std::vector<Clock::time_point> callTimes(kUpdates);
    engine.Sentinel(0);
    engine.Host().WaitForSentinels(1);
    engine.Host().TrackLatencies(&callTimes);
    const long waitsBefore = engine.Host().WorkerWaits();
    for (auto _ : state) {
        // Like a data thread: it wakes now and then and sends what is due.
        const auto start = Clock::now();
        for (std::int64_t n = 0; n < kUpdates; ++n) {
            const auto due = start + n * kPeriod;
            if (Clock::now() < due)
                std::this_thread::sleep_until(due);
            callTimes[static_cast<std::size_t>(n)] = Clock::now();
            engine.Update(n, kAlertsPerArgument * 100);
        }
        engine.Sentinel(kUpdates);
        engine.Host().WaitForSentinels(2);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    const long waits = engine.Host().WorkerWaits() - waitsBefore;
    // A spike fires five alerts in one walk: the first shows the way to the
    // worker (a wake-up, a look-out), the steps between the others what the
    // walk itself met (a firing's own cost, the worker losing its core).
    const auto firings = engine.Host().Firings();
    std::vector<double> latencies;
    std::vector<double> firsts;
    std::vector<double> steps;
    for (std::size_t i = 0; i < firings.size(); ++i) {
        latencies.push_back(firings[i].latencyUs);
        if (i == 0 || firings[i - 1].update != firings[i].update)
            firsts.push_back(firings[i].latencyUs);
        else
            steps.push_back(firings[i].latencyUs - firings[i - 1].latencyUs);
    }
    if (latencies.empty() || steps.empty()) {
        state.SkipWithError("no alert fired");
        return;
    }
    for (auto* values : {&latencies, &firsts, &steps})
        std::sort(values->begin(), values->end());
    state.SetItemsProcessed(kUpdates);
    state.counters["firings"] = static_cast<double>(latencies.size());
    state.counters["p50_us"] = Percentile(latencies, 0.50);
    state.counters["p99_us"] = Percentile(latencies, 0.99);
    state.counters["max_us"] = latencies.back();
    state.counters["first_p50_us"] = Percentile(firsts, 0.50);
    state.counters["first_p99_us"] = Percentile(firsts, 0.99);
    state.counters["step_p50_us"] = Percentile(steps, 0.50);
    state.counters["step_p99_us"] = Percentile(steps, 0.99);
    state.counters["worker_waits_per_s"] =
        static_cast<double>(waits) / std::chrono::duration<double>(kUpdates * kPeriod).count();
}
BENCHMARK(BM_FiringLatencyAt100k)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
BENCHMARK_MAIN();
