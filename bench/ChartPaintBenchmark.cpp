// One frame of a full-HD chart of 10,000 candles with their volume (bare and
// with 3 indicators), its header's values and a hundred alert marks, beside
// a frame of the same window that is only cleared and filled, each in every
// build of the pixel path this processor runs (".../avx512", ".../avx2",
// ".../baseline"; see README.md). Target, within each build: the frame with
// 3 indicators under three times that build's blank frame with AVX-512 and
// AVX2, under five times in the baseline build ("times_blank" of the frames
// painted each after a blank one), and under 4 ms; the same painted as a
// window on screen. And one live trade on a chart with 3
// indicators: under 2 µs.
#include "platform/modules/chart/ChartDisplayParams.h"
#include "platform/modules/chart/ChartModel.h"
#include "platform/modules/chart/ChartPainter.h"
#include "platform/modules/chart/StyleChartWindow.h"
#include "platform/modules/chart/TAPointerLineSeries.h"
#include "platform/modules/indicators/TAPointerFactory.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Wnd.h"

#include "OffscreenPaintBench.h"
#include "VectorBuildBench.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kBars = 10'000;
const CRect kClient{0, 0, kWidth, kHeight};

ChartModel TenThousandCandles()
{
    std::vector<PriceBar> bars;
    double price = 100.0;
    for (int i = 0; i < kBars; ++i) {
        const double next = price * std::exp(0.01 * std::sin(i * 0.37) + 0.004 * std::cos(i * 1.3));
        bars.push_back({NDateTime(2000, 1, 3).AddMilliseconds(i * 86'400'000LL), price, std::max(price, next) * 1.005,
                        std::min(price, next) * 0.995, next, 1e5 + 1e4 * (i % 13)});
        price = next;
    }
    ChartModel model;
    model.SetChartType(ectCandle);
    model.SetBars(std::move(bars));
    // All of them in view.
    model.SetBarWidth((kWidth - ChartLayout::kValueAxisWidth) / (kBars + ChartModel::kRightMargin));
    return model;
}

// A frame with its title and the crosshair in the middle.
ChartPainter::Frame TitledFrame(const wchar_t* title)
{
    ChartPainter::Frame frame;
    frame.title = title;
    frame.crosshair = CPoint{900, 400};
    return frame;
}

// The frame a chart window paints: the crosshair, the values of the bar
// under it in the header, and a hundred fired alerts marked on their bars.
ChartPainter::Frame BenchFrame(const ChartModel& model)
{
    ChartPainter::Frame frame = TitledFrame(L"BENCH  ·  Dzień");
    const auto& bars = model.Bars();
    frame.headerBar = bars.size() / 2;
    for (std::size_t i = 0; i < bars.size(); i += bars.size() / 100)
        frame.alertMarks.push_back({bars[i].time, i % 2 == 0});
    return frame;
}

void BM_BlankFrame(benchmark::State& state)
{
    PaintBlankFrames(state, kWidth, kHeight);
}
const int blankFrames =
    EachVectorBuild("BM_BlankFrame", BM_BlankFrame, [](auto* b) { b->Unit(benchmark::kMillisecond); });

// Argument 0: the title alone, the baseline; 1: with the header's values
// and the alert marks.
void BM_ChartFrameTenThousandCandles(benchmark::State& state)
{
    OffscreenBenchHost();
    QtImageSurface surface(kWidth, kHeight);
    const ChartModel model = TenThousandCandles();
    const ChartPainter::Frame frame =
        state.range(0) ? BenchFrame(model) : TitledFrame(L"BENCH  ·  Dzień");
    for (auto _ : state)
        surface.Paint([&](Graphics& graphics) { ChartPainter::Paint(graphics, kClient, model, frame); });
}
const int chartFrames = EachVectorBuild("BM_ChartFrameTenThousandCandles", BM_ChartFrameTenThousandCandles,
                                        [](auto* b) { b->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond); });

// An average and bands over the prices, an RSI in its own pane.
void AddThreeIndicators(ChartModel& model)
{
    std::size_t color = 0;
    for (const int kind : {TA_SMA, TA_BOLLINGER, TA_RSI}) {
        auto series = std::make_shared<TAPointerLineSeries>(TAPointerFactory::Create(kind), color);
        color += series->GetLineCount();
        model.AddLineSeries(std::move(series));
    }
}

void BM_ChartFrameTenThousandCandlesThreeIndicators(benchmark::State& state)
{
    OffscreenBenchHost();
    QtImageSurface surface(kWidth, kHeight);
    ChartModel model = TenThousandCandles();
    AddThreeIndicators(model);
    const ChartPainter::Frame frame = BenchFrame(model);
    for (auto _ : state)
        surface.Paint([&](Graphics& graphics) { ChartPainter::Paint(graphics, kClient, model, frame); });
}
const int indicatorFrames =
    EachVectorBuild("BM_ChartFrameTenThousandCandlesThreeIndicators", BM_ChartFrameTenThousandCandlesThreeIndicators,
                    [](auto* b) { b->Unit(benchmark::kMillisecond); });

// The same frames, each right after a blank frame: the ratio the goal names.
void BM_ChartFrameThreeIndicatorsAgainstBlank(benchmark::State& state)
{
    ChartModel model = TenThousandCandles();
    AddThreeIndicators(model);
    const ChartPainter::Frame frame = BenchFrame(model);
    PaintFramesAgainstBlank(state, kWidth, kHeight,
                            [&](Graphics& graphics) { ChartPainter::Paint(graphics, kClient, model, frame); });
}
const int indicatorFramesAgainstBlank =
    EachVectorBuild("BM_ChartFrameThreeIndicatorsAgainstBlank", BM_ChartFrameThreeIndicatorsAgainstBlank,
                    [](auto* b) { b->UseManualTime()->Unit(benchmark::kMillisecond); });

// What a chart window adds to each frame before painting: its style copied
// with the window's own display values on it and made into the look.
void BM_ChartLookFromStyleAndDisplayValues(benchmark::State& state)
{
    const auto style = std::make_shared<StyleChartWindow>();
    const ChartDisplayParams::Values values{{6, 0x202020}, {35, 0x404040}, {36, 2}, {33, 2}, {26, 0x00FF00}};
    for (auto _ : state) {
        const auto copy = std::static_pointer_cast<StyleChartWindow>(style->Copy());
        ChartDisplayParams::ApplyTo(0, values, *copy);
        benchmark::DoNotOptimize(copy->MakeLook());
    }
}
BENCHMARK(BM_ChartLookFromStyleAndDisplayValues)->Unit(benchmark::kMicrosecond);

// A window that paints the chart as a chart window does.
class ChartBenchWnd : public Wnd {
public:
    explicit ChartBenchWnd(const ChartModel& model) : m_model(model), m_frame(BenchFrame(model)) {}
    bool PaintsEveryPixel() const override { return true; }

protected:
    bool OnEraseBkgnd(Graphics&) override { return true; }
    void OnPaint(Graphics& graphics) override
    {
        ChartPainter::Paint(graphics, GetClientRect(), m_model, m_frame);
    }

private:
    const ChartModel& m_model;
    const ChartPainter::Frame m_frame;
};

// Frames of `window` painted as the window system paints a widget, into its
// window's image, so that a frame on screen is measured too.
void PaintWindowFrames(benchmark::State& state, Wnd& window)
{
    QtUIHost& host = OffscreenBenchHost();
    window.Create(L"Bench", WS_POPUP | WS_VISIBLE, kClient);
    host.ProcessEvents(std::chrono::milliseconds(50));
    QtImageSurface surface(kWidth, kHeight);
    for (auto _ : state)
        surface.PaintWindow(window);
    window.DestroyWindow();
}

void BM_BlankWindow(benchmark::State& state)
{
    BlankWnd blank;
    PaintWindowFrames(state, blank);
}
const int blankWindows =
    EachVectorBuild("BM_BlankWindow", BM_BlankWindow, [](auto* b) { b->Unit(benchmark::kMillisecond); });

void BM_ChartWindowTenThousandCandlesThreeIndicators(benchmark::State& state)
{
    ChartModel model = TenThousandCandles();
    AddThreeIndicators(model);
    ChartBenchWnd window(model);
    PaintWindowFrames(state, window);
}
const int chartWindows =
    EachVectorBuild("BM_ChartWindowTenThousandCandlesThreeIndicators", BM_ChartWindowTenThousandCandlesThreeIndicators,
                    [](auto* b) { b->Unit(benchmark::kMillisecond); });

// Dragging a chart of a million one-minute bars at its default zoom: each
// frame moves the view and paints it. Target: under 8 ms a frame.
void BM_PanMillionMinuteBars(benchmark::State& state)
{
    OffscreenBenchHost();
    QtImageSurface surface(kWidth, kHeight);
    std::vector<PriceBar> bars;
    constexpr int kMinuteBars = 1'000'000;
    bars.reserve(kMinuteBars);
    double price = 100.0;
    for (int i = 0; i < kMinuteBars; ++i) {
        const double next = price * (1.0 + 0.002 * std::sin(i * 0.37) + 0.0015 * std::cos(i * 1.3));
        bars.push_back({NDateTime(2020, 1, 2).AddMilliseconds(i * 60'000LL), price, std::max(price, next) * 1.001,
                        std::min(price, next) * 0.999, next, 100.0 + i % 17});
        price = next;
    }
    ChartModel model;
    model.SetPeriod(BarPeriod(EInterval(1), 1));
    model.SetChartType(ectCandle);
    model.SetBars(std::move(bars));
    AddThreeIndicators(model);
    const ChartPainter::Frame frame = TitledFrame(L"BENCH  ·  1 min");
    double step = 37.0;
    for (auto _ : state) {
        model.Pan(step);
        surface.Paint([&](Graphics& graphics) { ChartPainter::Paint(graphics, kClient, model, frame); });
        // Back and forth, turning at either end.
        if (model.BarAtX(0, kWidth - ChartLayout::kValueAxisWidth) <= 1.0 || model.IsZoomed() == false)
            step = -step;
    }
}
const int pans =
    EachVectorBuild("BM_PanMillionMinuteBars", BM_PanMillionMinuteBars, [](auto* b) { b->Unit(benchmark::kMillisecond); });

// Trades inside the last bar: each recomputes that bar of every indicator.
void BM_LiveTickThreeIndicators(benchmark::State& state)
{
    ChartModel model = TenThousandCandles();
    AddThreeIndicators(model);
    const NDateTime time = model.Bars().back().time;
    const double price = model.Bars().back().close;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(model.AddTrade(time, price * (1.0 + 0.001 * (++i % 7)), 10.0));
}
BENCHMARK(BM_LiveTickThreeIndicators)->Unit(benchmark::kMicrosecond);

}   // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
