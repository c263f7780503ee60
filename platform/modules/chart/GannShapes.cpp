#include "platform/modules/chart/GannShapes.h"

#include "platform/modules/chart/Formation.h"
#include "platform/modules/chart/FormationParamReader.h"
#include "platform/modules/chart/FormationShapeCanvas.h"
#include "platform/modules/chart/GannFanLevelsContainer.h"
#include "platform/ui/Graphics.h"
#include "platform/util/Number2String.h"
#include "platform/util/PolishNumber.h"

#include <cmath>
#include <vector>

namespace {

// Records from point 1 to point 2, one record when they share a time.
double RecordSpan(const Formation& formation, const FormationShapeCanvas& canvas)
{
    const auto& points = formation.Points();
    const double span = canvas.RecordPosition(points[1].time) - canvas.RecordPosition(points[0].time);
    return std::abs(span) < 1e-9 ? 1.0 : span;
}

// Lines of one slope through nodes spaced `spacing` pixels apart along y =
// origin.y, as many as cross the pane; only the one through the origin
// when they would be too dense to tell apart.
void ParallelLines(FormationShapeCanvas& canvas, PixelPoint origin, PixelPoint step, double spacing)
{
    constexpr int kMostLines = 400;
    const PixelPoint ahead{origin.x + step.x, origin.y + step.y};
    double first = 0.0;
    double last = 0.0;
    if (std::abs(step.y) > 1e-9 && spacing >= 2.0) {
        // Where the lines cross the pane's top and bottom, relative to their node.
        const double atTop = (canvas.Top() - origin.y) * step.x / step.y;
        const double atBottom = (canvas.Bottom() - origin.y) * step.x / step.y;
        first = std::ceil((canvas.Left() - std::max(atTop, atBottom) - origin.x) / spacing);
        last = std::floor((canvas.Right() - std::min(atTop, atBottom) - origin.x) / spacing);
        if (!std::isfinite(first) || !std::isfinite(last) || last - first > kMostLines)
            first = last = 0.0;
    }
    canvas.Line(origin, ahead, false);
    for (double k = first; k <= last; ++k) {
        const double shift = k * spacing;
        if (k != 0.0)
            canvas.Line(PixelPoint{origin.x + shift, origin.y}, PixelPoint{ahead.x + shift, ahead.y}, true);
    }
}

std::wstring Ratio(const GannLevel& level)
{
    return PolishNumber::Format(level.TimeUnits(), -1) + L"x" + PolishNumber::Format(level.PriceUnits(), -1);
}

// Right of a ray going right, above a ray going up: the text stays in the
// pane at the ray's far end.
unsigned EndTextFormat(PixelPoint from, PixelPoint to)
{
    return DT_SINGLELINE | (to.x >= from.x ? DT_RIGHT : DT_LEFT) | (to.y <= from.y ? DT_TOP : DT_BOTTOM);
}

} // namespace

void GannShapes::Line(const Formation& formation, FormationShapeCanvas& canvas)
{
    const auto& points = formation.Points();
    const double increment = FormationParamReader(formation).Number(FormationParam::GannIncrement);
    const double span = RecordSpan(formation, canvas);
    const double rise = points[1].value >= points[0].value ? increment : -increment;
    const double start = canvas.RecordPosition(points[0].time);
    canvas.Ray(canvas.ToPixels(points[0]), canvas.AtRecord(start + span, points[0].value + rise * std::abs(span)),
               false);
}

void GannShapes::Grid(const Formation& formation, FormationShapeCanvas& canvas)
{
    const auto& points = formation.Points();
    const double increment = FormationParamReader(formation).Number(FormationParam::GannIncrement);
    const double start = canvas.RecordPosition(points[0].time);
    const PixelPoint origin = canvas.ToPixels(points[0]);
    const double spacing = std::abs(canvas.RecordX(start + std::abs(RecordSpan(formation, canvas))) - origin.x);
    for (const double rise : {increment, -increment}) {
        const PixelPoint next = canvas.AtRecord(start + 1.0, points[0].value + rise);
        ParallelLines(canvas, origin, PixelPoint{next.x - origin.x, next.y - origin.y}, spacing);
    }
}

void GannShapes::Fan(const Formation& formation, FormationShapeCanvas& canvas)
{
    const FormationParamReader params(formation);
    const GannFanLevelsContainer* levels = params.GannLevels();
    if (!levels)
        return;
    const bool describe = params.Bool(FormationParam::ShowGannDescriptions);
    const PixelPoint origin = canvas.ToPixels(formation.Points()[0]);
    const PixelPoint unit = canvas.ToPixels(formation.Points()[1]);
    std::vector<std::shared_ptr<GannLevel>> all;
    for (std::size_t i = 0; i < levels->VerticalLevelsAmount(); ++i)
        all.push_back(levels->VerticalLevel(i));
    all.push_back(levels->BaseLevel());
    for (std::size_t i = 0; i < levels->HorizontalLevelsAmount(); ++i)
        all.push_back(levels->HorizontalLevel(i));
    for (const auto& level : all) {
        if (!level || !level->Visible() || !(level->TimeUnits() > 0.0) || !(level->PriceUnits() > 0.0))
            continue;
        // 8x1 rises eight times as fast as the 1x1 line.
        const double steepness = level->TimeUnits() / level->PriceUnits();
        const PixelPoint through{unit.x, origin.y + (unit.y - origin.y) * steepness};
        const auto drawn = canvas.Ray(origin, through, false);
        if (drawn && describe)
            canvas.Text(drawn->to, Ratio(*level), EndTextFormat(drawn->from, drawn->to));
    }
}
