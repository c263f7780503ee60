// The local alert engine under load: argument updates fed through
// IAlertModule from a producer thread, queued, applied and evaluated on the
// alerts' worker thread. 1,000 alerts over 200 arguments (five alerts watch
// each argument, "argument > 1000"); ordinary values stay below the limit and
// a spike now and then fires the five alerts of its argument.
//
// BM_UpdatesThroughput: the worker's throughput, one update in 10,000 firing
//   an alert; the time runs from the first update until the worker has
//   applied the last one. "worker_ns_per_update" is the worker thread's own
//   processor time per update, the throughput of one free core whatever
//   else the machine runs.
// BM_FiringLatencyAt100k: updates paced at 100,000 a second, one in 100
//   firing (enough firings for a percentile); the latency of each firing is
//   taken from the producer's call to the moment GenerateAlert hands the
//   fired alert to the display plug-ins.
#include "alerts/AlertModuleEx.h"
#include "alerts/IAlertModuleHost.h"
#include "platform/core/AlertExprArgDesc.h"
#include "platform/core/AlertExprArgValue.h"
#include "platform/core/GeneratedAlertInfo.h"
#include "platform/core/IAlertArgumentSource.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/util/OPath.h"

#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr wchar_t kSourceName[] = L"Bench";
constexpr int kArguments = 200;
constexpr int kAlertsPerArgument = 5;
constexpr double kLimit = 1000.0;
constexpr std::int64_t kEpochMs = 1'700'000'000'000;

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
        std::lock_guard lock(m_mutex);
        if (info.GetAlertName() == L"sentinel") {
            // On the worker thread: how much processor time it has used.
            timespec cpu{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
            m_workerCpuNs = static_cast<std::int64_t>(cpu.tv_sec) * 1'000'000'000 + cpu.tv_nsec;
            ++m_sentinels;
            m_changed.notify_all();
            return;
        }
        ++m_fired;
        if (m_callTimes && update >= 0 && static_cast<std::size_t>(update) < m_callTimes->size())
            m_latenciesUs.push_back(std::chrono::duration<double, std::micro>(now - (*m_callTimes)[update]).count());
    }
    bool PostToMainFrame(unsigned) override { return true; }

    // The worker's processor time when the sentinel fired the `count`th time.
    std::int64_t WaitForSentinels(int count)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_sentinels >= count; });
        return m_workerCpuNs;
    }
    void TrackLatencies(const std::vector<Clock::time_point>* callTimes)
    {
        std::lock_guard lock(m_mutex);
        m_callTimes = callTimes;
        m_latenciesUs.clear();
    }
    std::vector<double> Latencies()
    {
        std::lock_guard lock(m_mutex);
        return m_latenciesUs;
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
    std::int64_t m_workerCpuNs = 0;
    long m_fired = 0;
    const std::vector<Clock::time_point>* m_callTimes = nullptr;
    std::vector<double> m_latenciesUs;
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
    BenchHost& Host() { return m_host; }

    // Update `n`: a spike every `spikeEvery` updates, else an ordinary value.
    void Update(std::int64_t n, std::int64_t spikeEvery)
    {
        const double value = n % spikeEvery == 0 ? kLimit + 1 : static_cast<double>(n % 997);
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

void BM_UpdatesThroughput(benchmark::State& state)
{
    const std::int64_t updates = state.range(0);
    AlertEngine engine;
    std::int64_t next = 0;
    int sentinels = 0;
    std::int64_t workerNs = 0;
    for (auto _ : state) {
        engine.Sentinel(next);
        const std::int64_t cpuBefore = engine.Host().WaitForSentinels(++sentinels);
        const std::int64_t first = next + 2;
        const auto start = Clock::now();
        std::thread producer([&] {
            for (std::int64_t n = first; n < first + updates; ++n)
                engine.Update(n, kAlertsPerArgument * 10'000);
            engine.Sentinel(first + updates);
        });
        const std::int64_t cpuAfter = engine.Host().WaitForSentinels(++sentinels);
        const auto end = Clock::now();
        producer.join();
        next = first + updates + 2;
        workerNs += cpuAfter - cpuBefore;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.SetItemsProcessed(state.iterations() * updates);
    state.counters["worker_ns_per_update"] = static_cast<double>(workerNs) / (state.iterations() * updates);
    state.counters["fired"] = static_cast<double>(engine.Host().Fired());
    state.counters["updates_per_fire"] =
        static_cast<double>(state.iterations() * updates) / std::max(1L, engine.Host().Fired());
}
BENCHMARK(BM_UpdatesThroughput)->Arg(2'000'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FiringLatencyAt100k(benchmark::State& state)
{
    constexpr std::int64_t kUpdates = 400'000;   // four seconds
    constexpr auto kPeriod = std::chrono::microseconds(10);
    AlertEngine engine;
    std::vector<Clock::time_point> callTimes(kUpdates);
    engine.Host().TrackLatencies(&callTimes);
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
        engine.Host().WaitForSentinels(1);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    auto latencies = engine.Host().Latencies();
    std::sort(latencies.begin(), latencies.end());
    if (latencies.empty()) {
        state.SkipWithError("no alert fired");
        return;
    }
    const auto percentile = [&](double p) {
        return latencies[std::min(latencies.size() - 1, static_cast<std::size_t>(p * latencies.size()))];
    };
    state.SetItemsProcessed(kUpdates);
    state.counters["firings"] = static_cast<double>(latencies.size());
    state.counters["p50_us"] = percentile(0.50);
    state.counters["p99_us"] = percentile(0.99);
    state.counters["max_us"] = latencies.back();
}
BENCHMARK(BM_FiringLatencyAt100k)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
BENCHMARK_MAIN();
