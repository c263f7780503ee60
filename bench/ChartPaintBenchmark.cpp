// One frame of a full-HD chart of 10,000 candles with their volume, beside a
// frame of the same window that is only cleared and filled. Target: under
// 4 ms and under five times the blank frame.
#include "platform/modules/chart/ChartModel.h"
#include "platform/modules/chart/ChartPainter.h"
#include "platform/ui/Graphics.h"

#include "OffscreenPaintBench.h"

#include <benchmark/benchmark.h>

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

void BM_BlankFrame(benchmark::State& state)
{
    PaintBlankFrames(state, kWidth, kHeight);
}
BENCHMARK(BM_BlankFrame)->Unit(benchmark::kMillisecond);

void BM_ChartFrameTenThousandCandles(benchmark::State& state)
{
    OffscreenBenchHost();
    QtImageSurface surface(kWidth, kHeight);
    const ChartModel model = TenThousandCandles();
    const ChartPainter::Frame frame{L"BENCH  ·  Dzień", CPoint{900, 400}};
    for (auto _ : state)
        surface.Paint([&](Graphics& graphics) { ChartPainter::Paint(graphics, kClient, model, frame); });
}
BENCHMARK(BM_ChartFrameTenThousandCandles)->Unit(benchmark::kMillisecond);

}   // namespace

BENCHMARK_MAIN();
