// The program's start with a restored session of 10 panels, measured from
// process start to the first paint of its window (Qt offscreen), next to a
// trivial Qt program that only shows one window, empty or with a line of
// text, in the same run; and the time to save and to load that session
// inside the program.
#include "app/PulpitFrameV4Orbis.h"
#include "app/Valmoro4OrbisFactory.h"
#include "platform/threading/Log.h"
#include "platform/ui/UILoop.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int kPanels = 10;

// User folders in a fresh temporary folder, the same for this process and
// for the programs it starts.
class BenchUser {
public:
    BenchUser() : m_root(fs::temp_directory_path() / ("bench-startup-" + std::to_string(::getpid())))
    {
        fs::remove_all(m_root);
        fs::create_directories(m_root / "run");
        fs::permissions(m_root / "run", fs::perms::owner_all);
        OPath::SetTestRoot(OPath::FromFsPath(m_root));
        OPath::SetProductName(Valmoro4OrbisFactory().GetProductName());
        Log::Init(OPath::FromFsPath(m_root / "BenchLog.txt"));
    }
    ~BenchUser()
    {
        Log::Close();
        OPath::SetTestRoot(L"");
        fs::remove_all(m_root);
    }
    const fs::path& Root() const { return m_root; }

    // The environment that points a started program at these folders.
    std::vector<std::string> Environment() const
    {
        std::vector<std::string> variables;
        for (char** variable = environ; *variable; ++variable) {
            const std::string text = *variable;
            if (!text.starts_with("XDG_") && !text.starts_with("HOME=") && !text.starts_with("QT_QPA_PLATFORM="))
                variables.push_back(text);
        }
        variables.push_back("QT_QPA_PLATFORM=offscreen");
        variables.push_back("HOME=" + m_root.string());
        variables.push_back("XDG_DATA_HOME=" + OPath::ToFsPath(OPath::GetAppDataFolder()).string());
        variables.push_back("XDG_CONFIG_HOME=" + OPath::ToFsPath(OPath::GetConfigFolder()).string());
        variables.push_back("XDG_RUNTIME_DIR=" + (m_root / "run").string());
        return variables;
    }

private:
    fs::path m_root;
};

// A frame without window system holding the session's panels.
class SessionFrame {
public:
    SessionFrame()
    {
        m_frame.LoadFrame();
        for (int i = 0; i < kPanels; ++i)
            m_frame.OpenNewPanel();
    }
    PulpitFrameV4Orbis& Get() { return m_frame; }

private:
    UILoop m_loop{UILoop::TimeSource::Manual};
    PulpitFrameV4Orbis m_frame;
};

fs::path BinFolder()
{
    return fs::canonical("/proc/self/exe").parent_path();
}

// Starts the program, waits for its end and answers the time from its start
// to the first paint it reported; negative when it reported none.
double SecondsToFirstPaint(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                           const fs::path& report)
{
    fs::remove(report);
    std::vector<char*> argv;
    for (const std::string& argument : command)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    int status = 0;
    waitpid(child, &status, 0);
    std::string text;
    if (!OFiles::ReadFile(OPath::FromFsPath(report), text) || text.empty())
        return -1;
    const std::chrono::steady_clock::time_point painted{std::chrono::nanoseconds(std::stoll(text))};
    return std::chrono::duration<double>(painted - start).count();
}

void RunStartups(benchmark::State& state, const std::vector<std::string>& command, const std::vector<std::string>& environment,
                 const fs::path& report)
{
    for (auto _ : state) {
        const double seconds = SecondsToFirstPaint(command, environment, report);
        if (seconds < 0) {
            state.SkipWithError("the program reported no paint");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartToFirstPaint_Valmoro4_10Panels(benchmark::State& state)
{
    BenchUser user;
    {
        SessionFrame frame;
        if (!frame.Get().SaveCurrentSession(frame.Get().GetLastSessionPath(), false)) {
            state.SkipWithError("the session was not saved");
            return;
        }
    }
    const fs::path report = user.Root() / "paint.txt";
    std::vector<std::string> environment = user.Environment();
    environment.push_back("VALMORO_FIRST_PAINT_REPORT=" + report.string());
    RunStartups(state, {(BinFolder() / "valmoro4").string()}, environment, report);
}
BENCHMARK(BM_StartToFirstPaint_Valmoro4_10Panels)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_StartToFirstPaint_TrivialQtWindow(benchmark::State& state)
{
    BenchUser user;
    const fs::path report = user.Root() / "paint.txt";
    RunStartups(state, {(BinFolder() / "qt_first_paint_probe").string(), report.string()}, user.Environment(), report);
}
BENCHMARK(BM_StartToFirstPaint_TrivialQtWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The same window showing a line of text: what the least program that draws
// text waits for, the font configuration above all.
void BM_StartToFirstPaint_TrivialQtWindowWithText(benchmark::State& state)
{
    BenchUser user;
    const fs::path report = user.Root() / "paint.txt";
    RunStartups(state, {(BinFolder() / "qt_first_paint_probe").string(), report.string(), "--text"},
                user.Environment(), report);
}
BENCHMARK(BM_StartToFirstPaint_TrivialQtWindowWithText)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_SaveSession_10Panels(benchmark::State& state)
{
    BenchUser user;
    SessionFrame frame;
    for (auto _ : state) {
        if (!frame.Get().SaveCurrentSession(frame.Get().GetLastSessionPath(), false)) {
            state.SkipWithError("the session was not saved");
            break;
        }
    }
}
BENCHMARK(BM_SaveSession_10Panels)->Unit(benchmark::kMillisecond);

void BM_LoadSession_10Panels(benchmark::State& state)
{
    BenchUser user;
    SessionFrame frame;
    const std::wstring path = frame.Get().GetLastSessionPath();
    frame.Get().SaveCurrentSession(path, false);
    for (auto _ : state) {
        if (frame.Get().LoadDesktopFile(path) != 1 || frame.Get().GetPanelCount() != kPanels) {
            state.SkipWithError("the session did not load");
            break;
        }
    }
}
BENCHMARK(BM_LoadSession_10Panels)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
