#pragma once
#include "platform/modules/chart/ChartLayout.h"
#include "platform/modules/chart/ChartModel.h"
#include "platform/ui/Color.h"

#include <optional>
#include <string>
#include <utility>

class Graphics;
class IChartLineSeries;

// Draws a chart on any Graphics: the bars as candles, bars, a line or
// columns, the volume, the line series, both axes with round marks, and the
// crosshair. Only the bars in view are visited, and once the bars are
// narrower than a few pixels each pixel column is drawn once from the bars
// that fall in it, so a frame costs the same for a thousand bars or a
// million.
class ChartPainter {
public:
    struct Colors {
        COLORREF back = RGB(255, 255, 255);
        COLORREF grid = RGB(232, 234, 238);
        COLORREF axisText = RGB(70, 74, 82);
        COLORREF axisLine = RGB(160, 164, 172);
        COLORREF up = RGB(22, 150, 90);
        COLORREF down = RGB(214, 52, 52);
        COLORREF line = RGB(30, 90, 200);
        COLORREF volume = RGB(150, 170, 200);
        COLORREF crosshair = RGB(90, 90, 90);
        COLORREF labelBack = RGB(50, 56, 66);
        COLORREF labelText = RGB(255, 255, 255);
    };

    struct Frame {
        std::wstring title;                 // the instrument and interval
        std::optional<CPoint> crosshair;    // the mouse in client coordinates
        bool values = true;                 // the values of the bar under the mouse
        // A ruler dragged from the first point to the second.
        std::optional<std::pair<CPoint, CPoint>> ruler;
    };

    static void Paint(Graphics& graphics, const CRect& client, const ChartModel& model, const Frame& frame,
                      const Colors& colors);
    // In the default colours.
    static void Paint(Graphics& graphics, const CRect& client, const ChartModel& model, const Frame& frame);
};
