#include "platform/modules/chart/ChartLayout.h"

#include "platform/modules/chart/ChartModel.h"
#include "platform/modules/chart/IChartLineSeries.h"

#include <algorithm>

ChartLayout ChartLayout::Make(const CRect& client, const ChartModel& model)
{
    ChartLayout layout;
    const int right = std::max(client.left, client.right - kValueAxisWidth);
    const int bottom = std::max(client.top, client.bottom - kTimeAxisHeight);
    layout.valueAxis = CRect{right, client.top, client.right, bottom};
    layout.timeAxis = CRect{client.left, bottom, right, client.bottom};

    const bool hasVolume = model.HasVolume();
    const int ownPanes = static_cast<int>(std::ranges::count_if(
        model.LineSeries(), [](const auto& series) { return series->HasOwnPane(); }));
    // The prices take what the lower panes leave: a fifth for the volume,
    // a sixth for each series of its own.
    const int height = bottom - client.top;
    const int volumeHeight = hasVolume ? height / 5 : 0;
    const int paneHeight = height / 6;
    int top = bottom;
    for (int i = 0; i < ownPanes; ++i) {
        layout.panes.insert(layout.panes.begin(), CRect{client.left, top - paneHeight + kPaneGap, right, top});
        top -= paneHeight;
    }
    if (hasVolume) {
        layout.volume = CRect{client.left, top - volumeHeight + kPaneGap, right, top};
        top -= volumeHeight;
    }
    layout.prices = CRect{client.left, client.top, right, std::max(client.top, top)};
    return layout;
}
