/*
 * Divides the client area from the outside in: the records panel and value axis come off the
 * right, the time axis off the bottom, then the lower panes are stacked upwards and the prices get
 * the rest. The side margins come last.
 */
#include "platform/modules/chart/ChartLayout.h"

#include "platform/modules/chart/ChartModel.h"
#include "platform/modules/chart/IChartLineSeries.h"

#include <algorithm>

ChartLayout ChartLayout::Make(const CRect& client, const ChartModel& model)
{
    ChartLayout layout;
    const int outer = model.RecordsColumns() ? std::max(client.left, client.right - kRecordsWidth) : client.right;
    layout.records = CRect{outer, client.top, client.right, client.bottom};
    const int right = std::max(client.left, outer - kValueAxisWidth);
    const int bottom = std::max(client.top, client.bottom - (model.ShowsTimeAxis() ? kTimeAxisHeight : 0));
    layout.valueAxis = CRect{right, client.top, outer, bottom};
    layout.timeAxis = CRect{client.left, bottom, right, client.bottom};

    const bool hasVolume = model.HasVolume();
    const int ownPanes = static_cast<int>(std::ranges::count_if(
        model.LineSeries(), [](const auto& series) { return series->HasOwnPane(); })) + model.EmptyPanes();
    // The prices take what the lower panes leave: a fifth for the volume,
    // a sixth for each series of its own.
    const int height = bottom - client.top;
    // At a height of 600, volume and two own panes take 120 and 2 * 100, which leaves 280 for the
    // prices.
    const int volumeHeight = hasVolume ? height / 5 : 0;
    const int paneHeight = height / 6;
    int top = bottom;
    for (int i = 0; i < ownPanes; ++i) {
        // The stack grows upwards, so inserting at the front leaves the list in order from top to
        // bottom.
        layout.panes.insert(layout.panes.begin(), CRect{client.left, top - paneHeight + kPaneGap, right, top});
        top -= paneHeight;
    }
    if (hasVolume) {
        layout.volume = CRect{client.left, top - volumeHeight + kPaneGap, right, top};
        top -= volumeHeight;
    }
    // Volume and five own panes ask for 620 of 600 pixels; the limit then gives the prices an
    // empty pane instead of a negative height.
    layout.prices = CRect{client.left, client.top, right, std::max(client.top, top)};
    // The margins leave the plot's sides empty in every pane alike.
    const int width = right - client.left;
    const int left = width * static_cast<int>(model.LeftMargin()) / 100;
    const int empty = width * static_cast<int>(model.RightMargin()) / 100;
    for (CRect* pane : {&layout.prices, &layout.volume, &layout.timeAxis}) {
        pane->left += left;
        pane->right -= empty;
    }
    for (CRect& pane : layout.panes) {
        pane.left += left;
        pane.right -= empty;
    }
    return layout;
}
