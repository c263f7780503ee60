#pragma once
// What the paint benchmarks share: the offscreen Qt application that text
// needs, and the blank frame each frame is compared with.
#include "platform/qt/QtImageSurface.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Wnd.h"

#include "OffscreenBenchHost.h"

#include <benchmark/benchmark.h>

// A frame of the size that is only filled.
inline void PaintBlankFrames(benchmark::State& state, int width, int height)
{
    OffscreenBenchHost();
    QtImageSurface surface(width, height);
    for (auto _ : state)
        surface.Paint([&](Graphics& graphics) { graphics.FillSolidRect({0, 0, width, height}, RGB(255, 255, 255)); });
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
