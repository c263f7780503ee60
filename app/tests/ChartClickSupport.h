#pragma once
// Where the offscreen chart tests click on a chart.
#include "platform/modules/chart/ChartFormationFrame.h"
#include "platform/modules/chart/ChartModel.h"
#include "platform/modules/chart/ChartWnd.h"

// Where the chart draws its last bar's close, in the chart's client
// coordinates: a click there is a click on the price series.
inline CPoint LastCloseOf(const ChartWnd& chart)
{
    const ChartModel& model = chart.GetModel();
    const ChartFormationFrame frame(model, chart.GetClientRect());
    const CRect pane = frame.PaneRect();
    const std::size_t last = model.Bars().empty() ? 0 : model.Bars().size() - 1;
    const double close = model.Bars().empty() ? 0.0 : model.Bars()[last].close;
    return {pane.left + static_cast<int>(model.XOfBar(last, pane.Width())), static_cast<int>(frame.ValueToY(close))};
}

// Clicks the last bar's close through `click` (given a point in the chart's
// client coordinates, answering whether the click was delivered) until the
// price series is selected: a live chart may take a trade, and draw its
// line elsewhere, between the point reckoned and the click handled.
template <class Click>
bool ClickPricesOf(ChartWnd& chart, Click click)
{
    constexpr int kTries = 5;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (!click(LastCloseOf(chart)))
            return false;
        if (chart.GetSelectedSeries())
            return true;
    }
    return false;
}
