#pragma once
#include "platform/util/Geometry.h"

#include <vector>

class ChartModel;

// Where a chart's parts lie in its window: the price pane, the volume pane,
// one pane per line series that has its own, the value axis on the right and
// the time axis at the bottom.
struct ChartLayout {
    static constexpr int kValueAxisWidth = 66;
    static constexpr int kTimeAxisHeight = 20;
    static constexpr int kPaneGap = 4;

    CRect prices;
    CRect volume;              // empty when the bars have no volume
    std::vector<CRect> panes;  // in the order of the model's own-pane series
    CRect valueAxis;           // beside every pane
    CRect timeAxis;

    static ChartLayout Make(const CRect& client, const ChartModel& model);
    // The plot width that every pane shares.
    int PlotWidth() const { return prices.Width(); }
};
