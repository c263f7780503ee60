#pragma once
// What the paint benchmarks share: the offscreen Qt application that text
// needs, and the blank frame each frame is compared with.
#include "platform/qt/QtImageSurface.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Wnd.h"

#include "OffscreenBenchHost.h"
#include "Percentile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

// A frame of the size that is only filled.
inline void PaintBlank(Graphics& graphics, int width, int height)
{
    graphics.FillSolidRect({0, 0, width, height}, RGB(255, 255, 255));
}

inline void PaintBlankFrames(benchmark::State& state, int width, int height)
{
    OffscreenBenchHost();
    QtImageSurface surface(width, height);
    for (auto _ : state)
        surface.Paint([&](Graphics& graphics) { PaintBlank(graphics, width, height); });
}

// Frames painted by `paint`, each right after blank frames, both timed: a
// load that comes and goes on a shared machine weighs on the two alike, so
// the median of each frame's ratio to its blank frame ("times_blank") reads
// alike on a quiet and a busy machine where two runs of separate benchmarks
// differ by half. Both are painted on one surface, so that each finds the
// image in the cache as it does when painted after itself (a second image
// would push the first out). The benchmark's time is the painted frame's;
// "blank_ms" is the blank frame's. Benchmarks that use it are registered
// with UseManualTime.
inline void PaintFramesAgainstBlank(benchmark::State& state, int width, int height,
                                    const std::function<void(Graphics&)>& paint)
{
    OffscreenBenchHost();
    QtImageSurface surface(width, height);
    using Clock = std::chrono::steady_clock;
    std::vector<double> ratios;
    std::vector<double> blanks;
    const auto blankFrame = [&](Graphics& graphics) { PaintBlank(graphics, width, height); };
    for (auto _ : state) {
        // The blank frame timed follows another, as it does when measured
        // alone: after a painted frame it finds less of the image cached.
        surface.Paint(blankFrame);
        const Clock::time_point start = Clock::now();
        surface.Paint(blankFrame);
        const Clock::time_point blanked = Clock::now();
        surface.Paint(paint);
        const Clock::time_point painted = Clock::now();
        const double blank = std::chrono::duration<double>(blanked - start).count();
        const double frame = std::chrono::duration<double>(painted - blanked).count();
        state.SetIterationTime(frame);
        ratios.push_back(frame / blank);
        blanks.push_back(blank);
    }
    if (ratios.empty())
        return;
    std::sort(ratios.begin(), ratios.end());
    std::sort(blanks.begin(), blanks.end());
    state.counters["times_blank"] = Percentile(ratios, 0.5);
    state.counters["blank_ms"] = Percentile(blanks, 0.5) * 1e3;
}

// A window that only fills itself white: the blank frame of a window. It
// paints every pixel, as the windows measured beside it do, so that no
// background of the window system's lies under its frames either.
class BlankWnd : public Wnd {
public:
    bool PaintsEveryPixel() const override { return true; }

protected:
    bool OnEraseBkgnd(Graphics& graphics) override
    {
        graphics.FillSolidRect(GetClientRect(), RGB(255, 255, 255));
        return true;
    }
};
