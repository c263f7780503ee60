// A quote table of 400 instruments by 20 columns with every instrument
// updating 10 times a second: the CPU time of one second of updates, as the
// provider hands them over, plus the table's four timer passes that take
// them and repaint a full-HD frame offscreen. Target: under 2% of one core
// (20 ms per second of updates). And one frame of it with its changes as
// fading gradients, beside a blank frame.
#include "platform/core/CurrentState.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/core/IQuotesReceiver.h"
#include "platform/core/ProviderBase.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/table/TableFieldType.h"
#include "platform/modules/table/StyleTable.h"
#include "platform/modules/table/TableDisplayDefaults.h"
#include "platform/modules/table/TableSettings.h"
#include "platform/modules/table/TableWnd.h"
#include "platform/ui/WindowStyles.h"

#include "OffscreenPaintBench.h"

#include "QuotesBenchProvider.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kInstruments = 400;
constexpr int kColumns = 20;
constexpr int kUpdatesPerSecond = 10;
constexpr int kTimerPassesPerSecond = 1000 / TableWnd::kLivePeriodMs;

// A trade: price, volume, time and both best offers move.
CurrentState Tick(int instrument, int step)
{
    const double price = 100.0 + instrument % 50 + ((step * 7 + instrument) % 11) * 0.05;
    CurrentState state;
    state.Set(DSProp(dsiPrice, L""), ValueCS(price));
    state.Set(DSProp(dsiVolume, L""), ValueCS(static_cast<double>(10 + step % 90)));
    state.Set(DSProp(dsiTime, L""), ValueCS(46000.4 + step / 864000.0));
    state.Set(DSProp(dsiBidPrice1, L""), ValueCS(price - 0.05));
    state.Set(DSProp(dsiAskPrice1, L""), ValueCS(price + 0.05));
    state.Set(DSProp(dsiTotalVolume, L""), ValueCS(1000.0 + step));
    return state;
}

std::vector<TableSettings::Column> TwentyColumns()
{
    std::vector<TableSettings::Column> columns;
    int count = 0;
    const int* fields = TableFieldType::KnownFields(count);
    for (int i = 0; i < kColumns && i < count; ++i)
        columns.push_back({fields[i], {}, 90});
    return columns;
}

// A full-HD table of the instruments with twenty columns in a panel.
struct BenchTable {
    explicit BenchTable(TableSettings settings)
    {
        panel.Create(L"", WS_VISIBLE, {0, 0, kWidth, kHeight});
        for (int i = 0; i < kInstruments; ++i)
            assets.emplace_back(&provider, L"I" + std::to_wstring(i), L"");
        settings.columns = TwentyColumns();
        table = consumer.OpenTable(panel, settings, assets);
        table->MoveWindow({0, 0, kWidth, kHeight});
    }
    ~BenchTable() { panel.DestroyWindow(); }
    // Every instrument trades once.
    void TradeAll(int step)
    {
        for (int i = 0; i < kInstruments; ++i)
            provider.m_receiver->OnCurrentState(assets[static_cast<std::size_t>(i)], Tick(i, step));
    }

    QuotesBenchProvider provider;
    TableConsumer consumer;
    Wnd panel;
    std::vector<Asset> assets;
    TableWnd* table = nullptr;
};

void BM_TableSecondOfUpdates400x20(benchmark::State& state)
{
    OffscreenBenchHost();
    QtImageSurface surface(kWidth, kHeight);
    BenchTable bench{TableSettings{}};
    TableWnd* table = bench.table;
    int step = 0;
    for (auto _ : state) {
        for (int pass = 0; pass < kTimerPassesPerSecond; ++pass) {
            // Ten updates spread over the four passes: 2, 3, 2, 3.
            const int updates = (pass + 1) * kUpdatesPerSecond / kTimerPassesPerSecond -
                                pass * kUpdatesPerSecond / kTimerPassesPerSecond;
            for (int update = 0; update < updates; ++update, ++step)
                bench.TradeAll(step);
            table->ApplyLiveChanges();
            surface.Paint([&](Graphics& graphics) { table->GetTable().Paint(graphics); });
        }
    }
    state.counters["updates"] = kUpdatesPerSecond * kInstruments;
}
BENCHMARK(BM_TableSecondOfUpdates400x20)->Unit(benchmark::kMillisecond);

void BM_BlankFrame(benchmark::State& state)
{
    PaintBlankFrames(state, kWidth, kHeight);
}
BENCHMARK(BM_BlankFrame)->Unit(benchmark::kMillisecond);

// One full-HD frame of the table with every changed cell highlighted: flat
// (argument 0, the baseline), or as a fading gradient ("Stosuj gradient"
// and "Animuj", argument 1). Target: under five times the blank frame.
void BM_TableFrameHighlights400x20(benchmark::State& state)
{
    OffscreenBenchHost();
    QtImageSurface surface(kWidth, kHeight);
    TableSettings settings;
    settings.overrides.Change(StyleTable::ChangeHighlight, TableDisplayDefaults::HighlightCells);
    settings.overrides.Change(StyleTable::Gradient, static_cast<int>(state.range(0)));
    settings.overrides.Change(StyleTable::Animate, static_cast<int>(state.range(0)));
    settings.overrides.Apply();
    BenchTable bench(std::move(settings));
    int step = 0;
    for (auto _ : state) {
        // Two trades of each: every changed cell flashes.
        if (!bench.table->GetModel().HasFlashes()) {
            state.PauseTiming();
            for (int twice = 0; twice < 2; ++twice) {
                bench.TradeAll(step++);
                bench.table->ApplyLiveChanges();
            }
            state.ResumeTiming();
        }
        surface.Paint([&](Graphics& graphics) { bench.table->GetTable().Paint(graphics); });
    }
}
BENCHMARK(BM_TableFrameHighlights400x20)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
