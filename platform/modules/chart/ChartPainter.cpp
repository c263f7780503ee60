/*
 * Hands each paint to a FramePainter built for that call and reads the price scale from
 * FrameBasis, so no state is kept here between calls.
 */
#include "platform/modules/chart/ChartPainter.h"

#include "platform/modules/chart/ChartScale.h"
#include "platform/modules/chart/FrameBasis.h"
#include "platform/modules/chart/FramePainter.h"

#include <algorithm>

int ChartPainter::Body::Width(double spacing) const
{
    const int pixels = std::max(1, width);
    const double body = inPercent ? spacing * std::min(pixels, 100) / 100.0 : pixels;
    // At a spacing of 7.0 the default 70 per cent gives 4.9, cut to 4 pixels; a spacing of 0.5
    // would cut to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::min(body, spacing)));
}

void ChartPainter::Paint(Graphics& graphics, const CRect& client, const ChartModel& model, const Frame& frame,
                         const Look& look, const PaneLooks& paneLooks)
{
    FramePainter(graphics, client, model, look, paneLooks).Paint(frame);
}

void ChartPainter::Paint(Graphics& graphics, const CRect& client, const ChartModel& model, const Frame& frame)
{
    Paint(graphics, client, model, frame, Look{});
}

ChartPainter::PriceScale ChartPainter::PriceScaleOf(const CRect& client, const ChartModel& model)
{
    const ValueMap& map = FrameBasis::Of(client, model)->prices;
    return {map.area, map.low, map.high};
}

int ChartPainter::PriceDecimals(const ChartModel& model, const PriceScale& scale)
{
    if (model.PriceDecimals() >= 0)
        return model.PriceDecimals();
    // A span of 0.1 gives a step of 0.002 and 3 decimals; a span of 10 needs only 1 and gets 2.
    return std::max(2, ChartScale::Decimals(ChartScale::NiceStep(scale.high - scale.low, 50)));
}
