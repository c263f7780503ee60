#pragma once
// The real program started offscreen over a temporary program folder (the
// simulated provider and the themes built beside the benchmark) and a fresh
// user folder, for benchmarks that measure the whole program.
#include "app/AppMediator.h"
#include "app/Valmoro4App.h"
#include "app/tests/OffscreenProgramRun.h"
#include "orderssheet/IOrdersSheetTableContainer.h"
#include "orderssheet/OrderSheetMainDlg.h"
#include "orderssheet/OrdersSheetManager.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsManager.h"
#include "platform/qt/QtUIHost.h"
#include "platform/util/OPath.h"
#include "plugins/simprovider/SimProvider.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

class BenchProgramFolder {
public:
    BenchProgramFolder()
    {
        namespace fs = std::filesystem;
        char pattern[] = "/tmp/vprogXXXXXX";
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
    ~BenchProgramFolder()
    {
        OPath::SetTestRoot(L"");
        OPath::SetProgramFolderOverride(L"");
        std::filesystem::remove_all(m_root);
    }
    BenchProgramFolder(const BenchProgramFolder&) = delete;
    BenchProgramFolder& operator=(const BenchProgramFolder&) = delete;

    Valmoro4App::Options options;

private:
    std::filesystem::path m_root;
};

// The simulation's rate as the user's settings hold it (1 = the usual rate).
inline bool SetSimUpdateRateScale(double scale)
{
    SettingsManager settings(SimProvider::kName);
    settings.GetSettings(SimProvider::kSettingsNode, true)[L"UpdateRateScale"] = scale;
    return settings.Save(std::wstring(SimProvider::kSettingsNode));
}

// The program in a fresh program folder, on Qt offscreen.
class BenchProgram {
public:
    BenchProgram() : m_ui(Offscreen(m_argc), m_argv), run(m_ui, m_folder.options) {}

    // The simulation at `rateScale` times its usual rate, then the start.
    bool Start(double rateScale) { return SetSimUpdateRateScale(rateScale) && run.Start(); }
    QtUIHost& Ui() { return m_ui; }

private:
    // Qt's platform is chosen before the application is made.
    static int& Offscreen(int& argc)
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return argc;
    }

    BenchProgramFolder m_folder;
    int m_argc = 1;
    char m_name[9] = "valmoro4";
    char* m_argv[2] = {m_name, nullptr};
    QtUIHost m_ui;

public:
    OffscreenProgramRun run;
};

// The simulated market's first instrument, made the current one.
inline std::shared_ptr<Asset> SelectFirstAsset()
{
    std::vector<ProviderBase*> providers;
    AppMediator::Instance()->GetProviders(providers);
    std::vector<Asset> assets;
    if (!providers.empty())
        providers.front()->GetAssets(assets);
    if (assets.empty())
        return nullptr;
    auto asset = std::make_shared<Asset>(assets.front());
    AppMediator::Instance()->SetCurrentAsset(asset);
    return asset;
}

// Slot 61 on the current instrument; the sheet once its rows came in.
inline OrderSheetMainDlg* OpenOrdersSheet(QtUIHost& ui)
{
    using namespace std::chrono_literals;
    auto* module = dynamic_cast<OrdersSheetManager*>(
        AppMediator::Instance()->FindModuleByName(OrdersSheetManager::kModuleName));
    if (!module || !AppMediator::Instance()->OpenNewModuleWindow(104))
        return nullptr;
    auto* sheet = dynamic_cast<OrderSheetMainDlg*>(module->FindSingleSheetWindow());
    if (sheet)
        ui.ProcessEventsUntil([&] { return sheet->GetPaneManager().GetUpperPane()->GetRowCount() > 0; }, 10s);
    return sheet;
}

// Runs `measure` in a child process (Qt starts once per process) and hands
// its figures back through a pipe; false when the child failed.
template <class Figures, class Measure>
bool MeasureInChildProcess(Figures& figures, Measure measure)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        Figures measured;
        const bool ok = measure(measured);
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
