/*
 * Turns the shown levels of a Fibonacci drawing into lines, arcs and texts on the canvas. Each
 * tool takes its base and its move from the points, then walks ShownLevels and places each level
 * at a fraction of that move. Price levels are interpolated in values, time levels in record
 * positions and arcs in pixels. Points are indexed unchecked, so the caller must see to it that
 * enough exist: three for Projection, two for the other percent tools, one for TimeZones.
 */
#include "platform/modules/chart/FiboShapes.h"

#include "platform/modules/chart/FiboLevelsContainer.h"
#include "platform/modules/chart/Formation.h"
#include "platform/modules/chart/FormationFrame.h"
#include "platform/modules/chart/FormationParamReader.h"
#include "platform/modules/chart/FormationShapeCanvas.h"
#include "platform/ui/Graphics.h"
#include "platform/util/Number2String.h"
#include "platform/util/PolishNumber.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// DT_BOTTOM puts the text's lower edge on the anchor, so the text stands above the point and runs
// right from it; with DT_TOP it hangs below.
constexpr unsigned kAboveRight = DT_LEFT | DT_BOTTOM | DT_SINGLELINE;
constexpr unsigned kBelowRight = DT_LEFT | DT_TOP | DT_SINGLELINE;

// The shown levels' values (61.8 for 61.8%), in the list's order.
std::vector<double> ShownLevels(const Formation& formation)
{
    std::vector<double> shown;
    const FiboLevelsContainer* levels = FormationParamReader(formation).FiboLevels();
    for (std::size_t i = 0; levels && i < levels->Size(); ++i) {
        const auto level = levels->GetLevel(i);
        // Filtering here spares the tools from testing for hidden, missing or non-finite levels; a
        // drawing without a level list simply yields no levels.
        if (level && level->Enabled() && std::isfinite(level->Value()))
            shown.push_back(level->Value());
    }
    return shown;
}

std::wstring Percent(double percent)
{
    return PolishNumber::FromPointText(Number2String(L"%s%%", percent, 2, 0).GetText());
}

// "61,8%", "161,80" or "61,8% (161,80)", as the drawing shows them.
std::wstring LevelText(const Formation& formation, const FormationFrame& frame, double percent, double value)
{
    const FormationParamReader params(formation);
    const bool describe = params.Bool(FormationParam::ShowDescriptions);
    const bool valued = params.Bool(FormationParam::ShowValues);
    const std::wstring number = PolishNumber::Format(value, frame.ValuePrecision());
    if (describe && valued)
        return Percent(percent) + L" (" + number + L")";
    // Empty when the drawing asks for neither part.
    return describe ? Percent(percent) : valued ? number : std::wstring();
}

// Horizontal levels of `move` laid from `base` on, from x to the pane's
// right edge.
void PriceLevels(const Formation& formation, FormationShapeCanvas& canvas, double x, double base, double move)
{
    for (const double percent : ShownLevels(formation)) {
        // `move` carries its sign, so levels can run up or down from `base`: base 100 and move 20
        // put 61.8% at 112.36.
        const double value = base + move * percent / 100.0;
        const double y = canvas.ValueToY(value);
        // The second point, one pixel to the right at the same height, only gives the ray its
        // direction. A level for which no ray is drawn gets no text either.
        if (const auto drawn = canvas.Ray(PixelPoint{x, y}, PixelPoint{x + 1.0, y}, false))
            canvas.Text(drawn->from, LevelText(formation, canvas.Frame(), percent, value), kAboveRight);
    }
}

PixelPoint Between(PixelPoint from, PixelPoint to, double fraction)
{
    return PixelPoint{from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction};
}

// A half circle round `centre` as a polyline fine enough to look round.
std::vector<PixelPoint> HalfCircle(PixelPoint centre, double radius, double side)
{
    // Clamped before the conversion: a far point gives a radius no int holds.
    const int steps = static_cast<int>(std::clamp(radius / 4.0, 16.0, 256.0));
    std::vector<PixelPoint> points;
    points.reserve(steps + 1);
    // Both ends are included, hence steps + 1 points: a radius of 100 pixels gives 25 steps and 26
    // points.
    for (int i = 0; i <= steps; ++i) {
        // The angle runs from 0 to pi, where the sine is not negative, so `side` alone picks the
        // half: 1 lies below the centre, as pixel y grows downwards, and -1 above.
        const double angle = std::numbers::pi * i / steps;
        points.push_back(PixelPoint{centre.x + radius * std::cos(angle), centre.y + side * radius * std::sin(angle)});
    }
    return points;
}

} // namespace

void FiboShapes::Retracement(const Formation& formation, FormationShapeCanvas& canvas)
{
    const auto& points = formation.Points();
    const PixelPoint first = canvas.ToPixels(points[0]);
    const PixelPoint second = canvas.ToPixels(points[1]);
    canvas.Segment(first, second, true);
    // Starting at point 2 and moving back towards point 1 puts 0% at point 2. For a move from 100
    // to 150, the 38.2% level is 150 - 50 * 0.382 = 130.9.
    PriceLevels(formation, canvas, std::min(first.x, second.x), points[1].value, points[0].value - points[1].value);
}

void FiboShapes::Projection(const Formation& formation, FormationShapeCanvas& canvas)
{
    const auto& points = formation.Points();
    const PixelPoint third = canvas.ToPixels(points[2]);
    canvas.Segment(canvas.ToPixels(points[0]), canvas.ToPixels(points[1]), true);
    canvas.Segment(canvas.ToPixels(points[1]), third, true);
    // The move keeps its direction from point 1 to point 2. With points at 100, 150 and 130, 61.8%
    // lies at 160.9 and 100% at 180.
    PriceLevels(formation, canvas, third.x, points[2].value, points[1].value - points[0].value);
}

void FiboShapes::Fan(const Formation& formation, FormationShapeCanvas& canvas)
{
    const auto& points = formation.Points();
    const PixelPoint origin = canvas.ToPixels(points[0]);
    const double x = canvas.ToPixels(points[1]).x;
    const bool describe = FormationParamReader(formation).Bool(FormationParam::ShowDescriptions);
    for (const double percent : ShownLevels(formation)) {
        // Interpolated in values and converted to pixels afterwards, so a ray crosses point 2's
        // vertical at the level's value whatever the scale of the axis.
        const double value = points[1].value + (points[0].value - points[1].value) * percent / 100.0;
        const PixelPoint through{x, canvas.ValueToY(value)};
        if (canvas.Ray(origin, through, false) && describe)
            canvas.Text(through, Percent(percent), kAboveRight);
    }
}

void FiboShapes::Arcs(const Formation& formation, FormationShapeCanvas& canvas)
{
    const auto& points = formation.Points();
    const PixelPoint outer = canvas.ToPixels(points[0]);
    const PixelPoint centre = canvas.ToPixels(points[1]);
    canvas.Segment(outer, centre, true);
    // Measured in pixels, which keeps the arcs round on screen; their radii therefore change when
    // the chart is rescaled.
    const double distance = std::hypot(outer.x - centre.x, outer.y - centre.y);
    const double side = outer.y >= centre.y ? 1.0 : -1.0;
    const bool describe = FormationParamReader(formation).Bool(FormationParam::ShowDescriptions);
    for (const double percent : ShownLevels(formation)) {
        const double radius = distance * percent / 100.0;
        // Skips the 0% level, whose radius is 0, and negative levels. Written as a negation so
        // that a NaN radius is skipped as well.
        if (!(radius >= 1.0))
            continue;
        canvas.Polyline(HalfCircle(centre, radius, side), false);
        // The text goes where the arc crosses the line through both points; above 100% that is
        // beyond `outer`.
        if (describe)
            canvas.Text(Between(centre, outer, percent / 100.0), Percent(percent), kAboveRight);
    }
}

void FiboShapes::TimeRange(const Formation& formation, FormationShapeCanvas& canvas)
{
    const auto& points = formation.Points();
    canvas.Segment(canvas.ToPixels(points[0]), canvas.ToPixels(points[1]), true);
    const double start = canvas.RecordPosition(points[0].time);
    // Negative when point 2 is earlier than point 1; the levels then run to the left. Positions 10
    // and 30 put 61.8% at 22.36, which need not be a whole record.
    const double span = canvas.RecordPosition(points[1].time) - start;
    const bool describe = FormationParamReader(formation).Bool(FormationParam::ShowDescriptions);
    for (const double percent : ShownLevels(formation)) {
        const auto drawn = canvas.VerticalLine(canvas.RecordX(start + span * percent / 100.0), false);
        if (drawn && describe)
            canvas.Text(drawn->from, Percent(percent), kBelowRight);
    }
}

void FiboShapes::TimeZones(const Formation& formation, FormationShapeCanvas& canvas)
{
    const double start = canvas.RecordPosition(formation.Points()[0].time);
    const double multiplier = FormationParamReader(formation).Number(FormationParam::TimeZoneMultiplier);
    // Levels are taken as numbers of records here, not divided by 100: from position 10 with a
    // multiplier of 2, level 5 is drawn at position 20.
    for (const double records : ShownLevels(formation))
        canvas.VerticalLine(canvas.RecordX(start + records * multiplier), false);
}
