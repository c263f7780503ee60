// The whole program's CPU with the simulated market running: the program
// started offscreen as main() starts it, with the simulation's update rate
// at its usual value and at 10x ("UpdateRateScale"), with and without an
// orders sheet open on the first instrument. The process's CPU time (all its
// threads) over a few seconds of wall time, as cores used. Target: under
// one core at 10x with a sheet open. Each run is a process of its own (Qt
// cannot be started twice in one process).
#include "app/AppMediator.h"
#include "app/tests/OffscreenProgramRun.h"
#include "orderssheet/IOrdersSheetTableContainer.h"
#include "orderssheet/OrderSheetMainDlg.h"
#include "orderssheet/OrdersSheetManager.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsManager.h"
#include "platform/util/OPath.h"
#include "plugins/simprovider/SimProvider.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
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

// A program folder holding the simulated provider and the themes built
// beside the benchmark, and a fresh user folder.
class ProgramFolder {
public:
    ProgramFolder()
    {
        char pattern[] = "/tmp/vcpuXXXXXX";
        m_root = mkdtemp(pattern);
        const fs::path bin = fs::canonical("/proc/self/exe").parent_path();
        fs::create_directories(m_root / "run");
        fs::create_directories(m_root / "program" / "Providers");
        fs::create_symlink(bin / "Providers" / "SimProvider.so", m_root / "program" / "Providers" / "SimProvider.so");
        fs::create_directory_symlink(bin / "Style", m_root / "program" / "Style");
        OPath::SetTestRoot(OPath::FromFsPath(m_root / "user"));
        OPath::SetProgramFolderOverride(OPath::FromFsPath(m_root / "program"));
        options.runtimeFolder = OPath::FromFsPath(m_root / "run");
        options.programPath = L"/opt/valmoro4/valmoro4";
    }
    ~ProgramFolder()
    {
        OPath::SetTestRoot(L"");
        OPath::SetProgramFolderOverride(L"");
        fs::remove_all(m_root);
    }

    Valmoro4App::Options options;

private:
    fs::path m_root;
};

// The simulation's rate as the user's settings hold it.
bool SetUpdateRateScale(double scale)
{
    SettingsManager settings(SimProvider::kName);
    settings.GetSettings(SimProvider::kSettingsNode, true)[L"UpdateRateScale"] = scale;
    return settings.Save(std::wstring(SimProvider::kSettingsNode));
}

// Slot 61 on the first instrument; the sheet once its rows came in.
OrderSheetMainDlg* OpenSheet(QtUIHost& ui)
{
    std::vector<ProviderBase*> providers;
    AppMediator::Instance()->GetProviders(providers);
    std::vector<Asset> assets;
    if (!providers.empty())
        providers.front()->GetAssets(assets);
    auto* module = dynamic_cast<OrdersSheetManager*>(AppMediator::Instance()->FindModuleByName(OrdersSheetManager::kModuleName));
    if (assets.empty() || !module)
        return nullptr;
    AppMediator::Instance()->SetCurrentAsset(std::make_shared<Asset>(assets.front()));
    if (!AppMediator::Instance()->OpenNewModuleWindow(104))
        return nullptr;
    auto* sheet = dynamic_cast<OrderSheetMainDlg*>(module->FindSingleSheetWindow());
    if (sheet)
        ui.ProcessEventsUntil([&] { return sheet->GetPaneManager().GetUpperPane()->GetRowCount() > 0; }, 10s);
    return sheet;
}

// One program run; false when it did not start or the sheet did not open.
bool MeasureProgram(double rateScale, bool withSheet, Figures& figures)
{
    ProgramFolder folder;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "valmoro4";
    char* argv[] = {name, nullptr};
    QtUIHost ui(argc, argv);
    OffscreenProgramRun run(ui, folder.options);
    if (!SetUpdateRateScale(rateScale) || !run.Start())
        return false;
    OrderSheetMainDlg* sheet = withSheet ? OpenSheet(ui) : nullptr;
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

// The run in a child process, its figures sent back through a pipe.
bool MeasureInChild(double rateScale, bool withSheet, Figures& figures)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        Figures measured;
        const bool ok = MeasureProgram(rateScale, withSheet, measured);
        if (ok)
            (void)!write(fds[1], &measured, sizeof measured);
        close(fds[1]);
        std::_Exit(ok ? 0 : 1);
    }
    close(fds[1]);
    const bool read = child > 0 && ::read(fds[0], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
    close(fds[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    return read;
}

void BM_ProgramCpu(benchmark::State& state)
{
    const double rateScale = static_cast<double>(state.range(0));
    const bool withSheet = state.range(1) != 0;
    for (auto _ : state) {
        Figures figures;
        if (!MeasureInChild(rateScale, withSheet, figures)) {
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
