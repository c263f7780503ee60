// The whole orders-sheet window of a 10,000-order book at 1280x1024, shown by
// Qt offscreen (both tables, the summary panes and the summary chart) and
// painted as the window system paints it after each refresh, beside a blank
// window of the same size painted the same way. Target: under 3 ms a frame.
// With VALMORO_BENCH_PNG set, the last frame is saved there.
#include "orderssheet/IOrdersSheetTableContainer.h"
#include "orderssheet/IOrdersSheetWindow.h"
#include "orderssheet/OrderSheetMainDlg.h"
#include "orderssheet/OrdersDataProcessThread.h"
#include "orderssheet/OrdersSheetAssetInstance.h"
#include "orderssheet/OrdersSheetManager.h"
#include "platform/core/Asset.h"
#include "platform/ui/UILoop.h"

#include "OffscreenPaintBench.h"
#include "SimBookScript.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;
constexpr int kEventsPerRefresh = 50;

// A sheet window on the book, fed as the provider feeds it; the benchmark
// hands each rebuild to the window itself instead of through the loop.
class SheetWindowRun {
public:
    SheetWindowRun() : m_asset(std::make_shared<Asset>(&m_provider, L"BENCH", L""))
    {
        m_view.Create(L"Bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, kWidth, kHeight});
        m_module.ShowSheetWindow(&m_view, nullptr, false);
        sheet = dynamic_cast<OrderSheetMainDlg*>(m_module.FindSingleSheetWindow());
        if (!sheet)
            return;
        sheet->SetAsset(*m_asset);
        sheet->MoveWindow(0, 0, kWidth, kHeight);
        m_instance = sheet->GetAssetInstance();
        if (!m_instance || !m_provider.registered) {
            sheet = nullptr;
            return;
        }
        m_instance->SetPoster([](WndHandle, unsigned) {});
        sheet->GetSettings().GetTableSettings().SetPrecisions(1, 1, {2, 2});
        LoadScriptBook(*m_provider.registered);
        // Change marks start with the third rebuild.
        for (int i = 0; i < 3; ++i)
            Refresh();
    }
    ~SheetWindowRun() { m_module.CloseAllWindows(); }

    // The next changes of the book, the engine's rebuild and the window's
    // new-data message.
    void Refresh()
    {
        ApplyScriptEvents(*m_provider.registered, m_next, kEventsPerRefresh);
        m_instance->RequestRecompute();
        m_instance->GetThread()->RunUpdateDataIfNeccesary();
        sheet->SendMessage(IOrdersSheetWindow::kNewDataMessage);
    }

    OrderSheetMainDlg* sheet = nullptr;

private:
    BenchProvider m_provider;
    std::shared_ptr<Asset> m_asset;
    Wnd m_view;
    OrdersSheetManager m_module;
    OrdersSheetAssetInstance* m_instance = nullptr;
    std::size_t m_next = 0;
};

void SaveFrameIfAsked(const QtImageSurface& surface)
{
    if (const char* path = std::getenv("VALMORO_BENCH_PNG"))
        surface.SavePng(std::wstring(path, path + std::strlen(path)));
}

void BM_BlankSheetWindow(benchmark::State& state)
{
    QtUIHost& host = OffscreenBenchHost();
    BlankWnd blank;
    blank.Create(L"Blank", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, kWidth, kHeight});
    host.ProcessEvents(std::chrono::milliseconds(50));
    QtImageSurface surface(kWidth, kHeight);
    for (auto _ : state)
        surface.PaintWindow(blank);
    blank.DestroyWindow();
}
BENCHMARK(BM_BlankSheetWindow)->Unit(benchmark::kMillisecond);

// The sheet opened and painted once, so that the frames measured find the
// first frame's text layouts; false when it did not open.
bool PrepareSheet(benchmark::State& state, SheetWindowRun& run, QtImageSurface& surface)
{
    if (!run.sheet) {
        state.SkipWithError("the sheet did not open on the book");
        return false;
    }
    OffscreenBenchHost().ProcessEvents(std::chrono::milliseconds(50));
    surface.PaintWindow(*run.sheet);
    return true;
}

void BM_SheetWindowFrame10000(benchmark::State& state)
{
    OffscreenBenchHost();
    SheetWindowRun run;
    QtImageSurface surface(kWidth, kHeight);
    if (!PrepareSheet(state, run, surface))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        run.Refresh();
        state.ResumeTiming();
        surface.PaintWindow(*run.sheet);
    }
    SaveFrameIfAsked(surface);
    const CRect client = run.sheet->GetClientRect();
    state.counters["width"] = client.Width();
    state.counters["height"] = client.Height();
    state.counters["sellRows"] = run.sheet->GetPaneManager().GetUpperPane()->GetRowCount();
}
BENCHMARK(BM_SheetWindowFrame10000)->Unit(benchmark::kMillisecond);

// A repaint with no new data (the 350 ms timer with the flash marks run out).
void BM_SheetWindowRepaint10000(benchmark::State& state)
{
    OffscreenBenchHost();
    SheetWindowRun run;
    QtImageSurface surface(kWidth, kHeight);
    if (!PrepareSheet(state, run, surface))
        return;
    for (auto _ : state)
        surface.PaintWindow(*run.sheet);
}
BENCHMARK(BM_SheetWindowRepaint10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
