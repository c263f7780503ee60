/*
 * Turns a formation's points into drawing calls on the canvas and keeps no state between calls.
 * The pitchfork works in pixels, the fan mixes a pixel x with values, and the cycle lines count in
 * record positions that become an x just before drawing. Points are indexed directly, so the
 * formation must already hold three for the pitchfork, two for the fan and one for the cycle
 * lines.
 */
#include "platform/modules/chart/LineToolShapes.h"

#include "platform/modules/chart/Formation.h"
#include "platform/modules/chart/FormationFrame.h"
#include "platform/modules/chart/FormationParamReader.h"
#include "platform/modules/chart/FormationShapeCanvas.h"

#include <algorithm>
#include <cmath>

void LineToolShapes::Pitchfork(const Formation& formation, FormationShapeCanvas& canvas)
{
    const auto& points = formation.Points();
    const PixelPoint handle = canvas.ToPixels(points[0]);
    const PixelPoint first = canvas.ToPixels(points[1]);
    const PixelPoint second = canvas.ToPixels(points[2]);
    const PixelPoint middle{(first.x + second.x) / 2.0, (first.y + second.y) / 2.0};
    // Taken in pixels, so the outer rays run parallel to the median on screen whatever the value
    // scale.
    const PixelPoint direction{middle.x - handle.x, middle.y - handle.y};
    canvas.Ray(handle, middle, false);
    for (const PixelPoint reaction : {first, second})
        canvas.Ray(reaction, PixelPoint{reaction.x + direction.x, reaction.y + direction.y}, false);
    if (FormationParamReader(formation).Bool(FormationParam::ShowConnector))
        canvas.Segment(first, second, true);
}

void LineToolShapes::Fan(const Formation& formation, FormationShapeCanvas& canvas)
{
    const auto& points = formation.Points();
    const PixelPoint origin = canvas.ToPixels(points[0]);
    const double x = canvas.ToPixels(points[1]).x;
    const double low = points[0].value;
    // Negative when point 2 lies lower. From 100 to 130 the rays pass 130, 120 and 110 at point
    // 2's x.
    const double span = points[1].value - low;
    const bool extend = FormationParamReader(formation).Bool(FormationParam::ExtendAfter);
    for (const double share : {1.0, 2.0 / 3.0, 1.0 / 3.0})
        canvas.ExtendedSegment(origin, PixelPoint{x, canvas.ValueToY(low + span * share)}, false, extend);
}

void LineToolShapes::CycleLines(const Formation& formation, FormationShapeCanvas& canvas)
{
    const double length = FormationParamReader(formation).Unsigned(FormationParam::CycleLength);
    const double start = canvas.RecordPosition(formation.Points()[0].time);
    // Keeps the division below from a zero length.
    if (length < 1.0 || !std::isfinite(start))
        return;
    // Start at the first cycle inside the pane; never more lines than the
    // pane has pixel columns.
    const double paneStart = canvas.RecordPosition(canvas.Frame().XToTime(canvas.Left()));
    // With start 10, length 20 and the pane from 75, ceil(3.25) skips 4 cycles and the first line
    // stands at 90.
    const double skipped = std::isfinite(paneStart) ? std::max(0.0, std::ceil((paneStart - start) / length)) : 0.0;
    const int most = static_cast<int>(canvas.Right() - canvas.Left()) + 2;
    for (int i = 0; i < most; ++i) {
        const double x = canvas.RecordX(start + (skipped + i) * length);
        if (!std::isfinite(x) || x > canvas.Right())
            break;
        canvas.VerticalLine(x, false);
    }
}
