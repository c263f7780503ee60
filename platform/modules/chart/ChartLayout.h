#pragma once
#include "platform/util/Geometry.h"

#include <vector>

class ChartModel;

// Where a chart's parts lie in its window: the price pane, the volume pane,
// one pane per line series that has its own (and per empty pane the user
// added), the value axis on the right, the time axis at the bottom and the
// records panel at the far right.
struct ChartLayout {
    static constexpr int kValueAxisWidth = 66;
    static constexpr int kTimeAxisHeight = 20;
    static constexpr int kPaneGap = 4;
    static constexpr int kRecordsWidth = 250;

    CRect prices;
    CRect volume;              // empty when the bars have no volume
    std::vector<CRect> panes;  // in the order of the model's own-pane series
    CRect valueAxis;           // beside every pane
    CRect timeAxis;
    CRect records;             // the records panel; empty without one

    static ChartLayout Make(const CRect& client, const ChartModel& model);
    // The plot width that every pane shares.
    int PlotWidth() const { return prices.Width(); }
};
