// Loading a saved desktop of many panels: in the frame alone (no window
// system) and in the program's main window with its ribbon on Qt
// (offscreen). The time must grow with the number of panels, not with its
// square.
#include "app/AppMediator.h"
#include "app/MainFrame.h"
#include "app/PulpitFrameV4Orbis.h"
#include "app/Valmoro4OrbisFactory.h"
#include "platform/threading/Log.h"
#include "platform/ui/UILoop.h"
#include "platform/util/OPath.h"

#include "OffscreenBenchHost.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

class BenchFolder {
public:
    BenchFolder() : m_root(fs::temp_directory_path() / ("bench-desktop-" + std::to_string(::getpid())))
    {
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        OPath::SetTestRoot(OPath::FromFsPath(m_root));
        OPath::SetProductName(Valmoro4OrbisFactory().GetProductName());
        Log::Init(OPath::FromFsPath(m_root / "BenchLog.txt"));
    }
    ~BenchFolder()
    {
        Log::Close();
        OPath::SetTestRoot(L"");
        fs::remove_all(m_root);
    }

private:
    fs::path m_root;
};

// Saves a desktop of `panels` panels and loads it once per iteration.
void LoadDesktopOf(benchmark::State& state, PulpitFrame& frame)
{
    const int panels = static_cast<int>(state.range(0));
    for (int i = 0; i < panels; ++i)
        frame.OpenNewPanel(L"Panel " + std::to_wstring(i), false);
    const std::wstring path = frame.GetLastSessionPath();
    if (!frame.SaveCurrentSession(path, false)) {
        state.SkipWithError("the desktop was not saved");
        return;
    }
    for (auto _ : state) {
        if (frame.LoadDesktopFile(path) != 1 || frame.GetPanelCount() != panels) {
            state.SkipWithError("the desktop did not load");
            break;
        }
    }
    state.SetComplexityN(panels);
}

void BM_LoadDesktop_Frame(benchmark::State& state)
{
    BenchFolder folder;
    UILoop loop{UILoop::TimeSource::Manual};
    PulpitFrameV4Orbis frame;
    frame.LoadFrame();
    LoadDesktopOf(state, frame);
}
BENCHMARK(BM_LoadDesktop_Frame)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_LoadDesktop_MainWindow(benchmark::State& state)
{
    BenchFolder folder;
    OffscreenBenchHost();
    AppMediator::Instance();
    {
        MainFrame frame(nullptr, false, nullptr);
        if (!frame.CreateAndShow()) {
            state.SkipWithError("no main window");
            return;
        }
        LoadDesktopOf(state, frame);
        frame.DestroyWindow();
    }
    AppMediator::DestroyInstance();
}
BENCHMARK(BM_LoadDesktop_MainWindow)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
