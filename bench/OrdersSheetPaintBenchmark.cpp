// One orders sheet's pane pair (the sell orders over the current-value row,
// the buy orders under them) of a 10,000-order book in a 1280x1024 window,
// painted offscreen after a refresh with fresh change marks, beside a blank
// fill of the same size. The whole window's target is under 3 ms.
#include "orderssheet/OSComplexPaneContainer.h"
#include "orderssheet/OSReceiver.h"
#include "orderssheet/OrderSheetTableContainer.h"
#include "orderssheet/OrdersDataProcessThread.h"
#include "orderssheet/OrdersSheetAssetInstance.h"
#include "orderssheet/tests/FakePaneOwner.h"
#include "platform/core/Asset.h"

#include "OffscreenPaintBench.h"
#include "SimBookScript.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;
constexpr int kEventsPerRefresh = 50;

// The panes over a live instance, refreshed as a new-data message does.
class PanePair {
public:
    PanePair()
        : owner({0, 0, kWidth, kHeight}),
          asset(std::make_shared<Asset>(&provider, L"BENCH", L"")),
          instance(owner.settings, asset),
          sell(&owner),
          buy(&owner)
    {
        instance.SetPoster([](WndHandle, unsigned) {});
        thread.SetDataSets(&instance.GetDataSet(0), &instance.GetDataSet(1), *asset, &instance);
        LoadScriptBook(*thread.GetReceiver());
        owner.settings.GetTableSettings().SetPrecisions(1, 1, {2, 2});
        sell.SetPartnerContainer(&buy);
        buy.SetPartnerContainer(&sell);
        sell.CreateInPane(&owner.window);
        buy.CreateInPane(&owner.window);
        sell.GetContentWindow()->MoveWindow(0, 0, kWidth, kHeight / 2);
        buy.GetContentWindow()->MoveWindow(0, kHeight / 2, kWidth, kHeight / 2);
        sell.SetDataSet(&instance.GetDataSet(0));
        buy.SetDataSet(&instance.GetDataSet(1));
        sell.Rebuild(nullptr);
        buy.Rebuild(nullptr);
        // Change marks start with the third rebuild.
        for (int i = 0; i < 3; ++i)
            Refresh();
    }

    // The next changes of the book, the engine's rebuild and both panes'
    // rows, as the window does on each new-data message.
    void Refresh()
    {
        ApplyEvents();
        Rebuild();
        RefreshPanes();
    }
    void ApplyEvents() { ApplyScriptEvents(*thread.GetReceiver(), next, kEventsPerRefresh); }
    void Rebuild()
    {
        thread.RequestRecompute();
        thread.RunUpdateDataIfNeccesary();
    }
    void RefreshPanes()
    {
        sell.RefreshRows();
        buy.RefreshRows();
    }

    BenchProvider provider;
    FakePaneOwner owner;
    std::shared_ptr<Asset> asset;
    OrdersSheetAssetInstance instance;
    OrdersDataProcessThread thread;
    OSComplexPaneContainer sell;
    OrderSheetTableContainer buy;
    std::size_t next = 0;
};

// Each table painted on a picture of its own size: together the window.
class PairSurfaces {
public:
    explicit PairSurfaces(PanePair& pair)
    {
        for (Wnd* table : {static_cast<Wnd*>(&pair.sell.GetPane().GetUpperTable()),
                           static_cast<Wnd*>(&pair.sell.GetPane().GetRowTable()), pair.buy.GetContentWindow()}) {
            const CRect size = table->GetClientRect();
            m_parts.push_back({table, std::make_unique<QtImageSurface>(std::max(1, size.Width()),
                                                                       std::max(1, size.Height()))});
        }
    }
    void Paint()
    {
        for (auto& [window, surface] : m_parts)
            surface->Paint([window](Graphics& graphics) { window->Paint(graphics); });
    }

private:
    std::vector<std::pair<Wnd*, std::unique_ptr<QtImageSurface>>> m_parts;
};

void BM_BlankPanePair(benchmark::State& state)
{
    PaintBlankFrames(state, kWidth, kHeight);
}
BENCHMARK(BM_BlankPanePair)->Unit(benchmark::kMillisecond);

void BM_PanePairFrame10000(benchmark::State& state)
{
    OffscreenBenchHost();
    PanePair pair;
    PairSurfaces surfaces(pair);
    surfaces.Paint();   // the text layouts of the first frame
    for (auto _ : state) {
        state.PauseTiming();
        pair.Refresh();
        state.ResumeTiming();
        surfaces.Paint();
    }
    state.counters["sellRows"] = pair.sell.GetRowCount();
    state.counters["buyRows"] = pair.buy.GetRowCount();
}
BENCHMARK(BM_PanePairFrame10000)->Unit(benchmark::kMillisecond);

// A repaint with no new data (the flash marks running out).
void BM_PanePairRepaint10000(benchmark::State& state)
{
    OffscreenBenchHost();
    PanePair pair;
    PairSurfaces surfaces(pair);
    for (auto _ : state)
        surfaces.Paint();
}
BENCHMARK(BM_PanePairRepaint10000)->Unit(benchmark::kMillisecond);

// What a new-data message costs the UI thread besides the paint: both
// panes' rows and heights rebuilt from the new snapshot.
void BM_PanePairRefreshRows10000(benchmark::State& state)
{
    OffscreenBenchHost();
    PanePair pair;
    for (auto _ : state) {
        state.PauseTiming();
        pair.ApplyEvents();
        pair.Rebuild();
        state.ResumeTiming();
        pair.RefreshPanes();
    }
}
BENCHMARK(BM_PanePairRefreshRows10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
