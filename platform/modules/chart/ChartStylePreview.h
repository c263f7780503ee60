#pragma once
#include "platform/modules/chart/ChartPainter.h"
#include "platform/util/Geometry.h"

class Graphics;

// The sample market the chart styles draw their gallery pictures with: six
// candles falling and rising again, placed in proportion to the area, so
// every chart style's picture shows the same bars.
class ChartStylePreview {
public:
    // The candles in the look's bodies, frames and body width.
    static void DrawCandles(Graphics& graphics, const CRect& area, const ChartPainter::Look& look);
    // The candles' closes joined in one line drawn with `pen`.
    static void DrawCloseLine(Graphics& graphics, const CRect& area, const Pen& pen);
};
