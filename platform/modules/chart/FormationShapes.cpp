/*
 * Builds a drawing's visible pieces in pixels from its points, its parameters and the chart's
 * current scale. Build sends level-based kinds to FormationLevelShapes and the rest, once they
 * have enough points, to BuildSimple, which appends lines, outlines, texts or a symbol to the
 * caller's list. Calculation is done in fractional pixels and rounded when a piece is made. For
 * the angle line the Angle parameter decides the direction and the second point only the length,
 * so code that moves that point must keep the two in step through AngleTowards or
 * PutAngleLineHandleOnLine.
 */
#include "platform/modules/chart/FormationShapes.h"

#include "platform/core/NDateTime.h"
#include "platform/modules/chart/ChartScale.h"
#include "platform/modules/chart/Formation.h"
#include "platform/modules/chart/FormationFrame.h"
#include "platform/modules/chart/FormationLevelShapes.h"
#include "platform/ui/Graphics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

using P = FormationParam::Type;
using Kind = FormationPrimitive::Kind;

// One point every 5.625 degrees.
constexpr int kEllipseSteps = 64;

// A position in fractional pixels, so slopes and angles are not calculated from rounded corners.
struct DPoint {
    double x = 0.0;
    double y = 0.0;
};

CPoint Round(DPoint point)
{
    return {static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))};
}

DPoint ToPixels(const FormationFrame& frame, const FormationPoint& point)
{
    return {frame.TimeToX(point.time), frame.ValueToY(point.value)};
}

// The angle line runs from its first point at its angle, as long on screen
// as the first point is from the second.
DPoint AngleLineEnd(const Formation& formation, const FormationFrame& frame)
{
    const DPoint a = ToPixels(frame, formation.Points()[0]);
    const DPoint b = ToPixels(frame, formation.Points()[1]);
    // At least one pixel, so the line keeps a direction when both points fall together.
    const double length = std::max(1.0, std::hypot(b.x - a.x, b.y - a.y));
    const double angle = formation.GetParameter(FormationParam::Angle).AsDouble() * std::numbers::pi / 180.0;
    // The sine is subtracted because y grows downwards on screen, while a positive angle points
    // up. From (100, 100) with the second point at (130, 140) the length is 50, and an angle of 90
    // degrees ends at (100, 50).
    return {a.x + length * std::cos(angle), a.y - length * std::sin(angle)};
}

bool Flag(const Formation& formation, P param)
{
    return formation.GetParameter(param).AsBool();
}

FormationPrimitive Line(std::vector<CPoint> points, bool extension = false)
{
    FormationPrimitive piece;
    piece.kind = Kind::Polyline;
    piece.points = std::move(points);
    piece.extension = extension;
    return piece;
}

FormationPrimitive Text(std::wstring text, CPoint at, unsigned format)
{
    FormationPrimitive piece;
    piece.kind = Kind::Text;
    piece.points = {at};
    piece.text = std::move(text);
    // DT_BOTTOM works only together with DT_SINGLELINE, and DT_NOPREFIX shows an ampersand as
    // typed instead of underlining the next letter.
    piece.textFormat = format | DT_SINGLELINE | DT_NOPREFIX;
    return piece;
}

// Where the ray from `from` through `through` leaves the pane (a little
// outside it); `from` itself when it never enters it or the points meet.
DPoint ExitPoint(DPoint from, DPoint through, const CRect& pane)
{
    const double dx = through.x - from.x;
    const double dy = through.y - from.y;
    if (std::abs(dx) < 1e-9 && std::abs(dy) < 1e-9)
        return from;
    // The margin puts the end of the line beyond the visible edge.
    const double left = pane.left - FormationShapes::kOutside;
    const double right = pane.right + FormationShapes::kOutside;
    const double top = pane.top - FormationShapes::kOutside;
    const double bottom = pane.bottom + FormationShapes::kOutside;
    // Finds how many steps of (dx, dy) reach the first edge in the direction of travel. Leaving
    // the margin aside, in a pane of 200 by 100 a ray from (50, 50) through (60, 55) needs 15
    // steps to the right edge and 10 to the bottom, so it ends after 10 at (150, 100).
    double reach = std::numeric_limits<double>::max();
    if (dx > 0) reach = std::min(reach, (right - from.x) / dx);
    if (dx < 0) reach = std::min(reach, (left - from.x) / dx);
    if (dy > 0) reach = std::min(reach, (bottom - from.y) / dy);
    if (dy < 0) reach = std::min(reach, (top - from.y) / dy);
    // The start already lies on or past an edge the ray is heading for, so going on would only
    // lead further away.
    if (reach <= 0.0)
        return from;
    return {from.x + dx * reach, from.y + dy * reach};
}

// A line from `a` to `b` with its extensions beyond either end.
void AddLine(DPoint a, DPoint b, bool before, bool after, const CRect& pane, std::vector<FormationPrimitive>& out)
{
    out.push_back(Line({Round(a), Round(b)}));
    // Mirroring b through a gives a point on the far side, so the ray runs away from the segment.
    // For a (10, 10) and b (30, 20) it goes through (-10, 0). The extension is a piece of its own
    // because it uses the other pen.
    if (before)
        out.push_back(Line({Round(a), Round(ExitPoint(a, {2 * a.x - b.x, 2 * a.y - b.y}, pane))}, true));
    if (after)
        out.push_back(Line({Round(b), Round(ExitPoint(b, {2 * b.x - a.x, 2 * b.y - a.y}, pane))}, true));
}

// The outline need not repeat its first corner, since a polygon is closed when painted.
void AddShape(const Formation& formation, std::vector<CPoint> outline, std::vector<FormationPrimitive>& out)
{
    FormationPrimitive piece;
    piece.kind = Kind::Polygon;
    piece.points = std::move(outline);
    piece.filled = Flag(formation, P::Fill);
    out.push_back(std::move(piece));
}

std::vector<CPoint> EllipseOutline(DPoint a, DPoint b)
{
    // The two points are opposite corners of the box around the ellipse, in either order, as the
    // radii are taken without sign.
    const DPoint centre{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const double rx = std::abs(b.x - a.x) / 2;
    const double ry = std::abs(b.y - a.y) / 2;
    std::vector<CPoint> outline;
    for (int i = 0; i < kEllipseSteps; ++i) {
        const double angle = 2 * std::numbers::pi * i / kEllipseSteps;
        outline.push_back(Round({centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle)}));
    }
    return outline;
}

std::wstring TimeText(double time)
{
    // Chart times are fractional milliseconds and are rounded to whole ones, so a tiny fraction
    // cannot spoil the midnight test. 86'400'000 is the number of milliseconds in a day.
    const NDateTime moment = NDateTime::FromMilliseconds(std::llround(time));
    // Daily and longer records start at midnight: the date is enough.
    return moment.GetMilliseconds() % 86'400'000 == 0 ? moment.FormatDate() : moment.FormatDate() + L" " +
                                                                                  moment.FormatTime().substr(0, 5);
}

// Build must have checked the number of points first: points[0] is read for every kind and
// points[1] for the two-point kinds without a further test.
void BuildSimple(const Formation& formation, const FormationFrame& frame, std::vector<FormationPrimitive>& out)
{
    const CRect pane = frame.PaneRect();
    const auto& points = formation.Points();
    const DPoint a = ToPixels(frame, points[0]);
    switch (formation.Type()) {
    case Segment: case Ray: case StraightLine:
        AddLine(a, ToPixels(frame, points[1]), Flag(formation, P::ExtendBefore), Flag(formation, P::ExtendAfter),
                pane, out);
        break;
    case AngleLine:
        AddLine(a, AngleLineEnd(formation, frame), Flag(formation, P::ExtendBefore), Flag(formation, P::ExtendAfter),
                pane, out);
        break;
    case ParallelChannel: {
        const DPoint b = ToPixels(frame, points[1]);
        const bool before = Flag(formation, P::ExtendBefore);
        const bool after = Flag(formation, P::ExtendAfter);
        AddLine(a, b, before, after, pane, out);
        // While the channel is still being placed it has only two points, and only its first line
        // is shown.
        if (points.size() > 2) {
            // The second line runs through the third point, wherever the
            // user dragged it along the channel.
            const DPoint c = ToPixels(frame, points[2]);
            // A vertical channel has no usable slope; 0 then makes the shift simply the height
            // between the first and third points.
            const double slope = std::abs(b.x - a.x) > 1e-9 ? (b.y - a.y) / (b.x - a.x) : 0.0;
            // How far the third point lies below the first line at its own x. With a (0, 100), b
            // (100, 50) and c (40, 110) the slope is -0.5, the line passes c at y 80 and the shift
            // is 30, so the second line runs from (0, 130) to (100, 80).
            const double shift = c.y - (a.y + slope * (c.x - a.x));
            AddLine({a.x, a.y + shift}, {b.x, b.y + shift}, before, after, pane, out);
        }
        break;
    }
    case VerticalLine: {
        const int x = static_cast<int>(std::lround(a.x));
        out.push_back(Line({{x, pane.top}, {x, pane.bottom}}));
        // The text starts 3 pixels right of the line, so the line does not run through it, and
        // stands just above the pane's lower edge.
        if (Flag(formation, P::ShowLineValue))
            out.push_back(Text(TimeText(points[0].time), {x + 3, pane.bottom - 2}, DT_LEFT | DT_BOTTOM));
        break;
    }
    case HorizontalLine: {
        const int y = static_cast<int>(std::lround(a.y));
        out.push_back(Line({{pane.left, y}, {pane.right, y}}));
        // The value ends 3 pixels before the pane's right edge and stands one pixel above the
        // line.
        if (Flag(formation, P::ShowLineValue))
            out.push_back(Text(ChartScale::FormatValue(points[0].value, frame.ValuePrecision()),
                               {pane.right - 3, y - 1}, DT_RIGHT | DT_BOTTOM));
        break;
    }
    case Triangle: {
        // Its base on the second point's row, its apex above the middle.
        const DPoint b = ToPixels(frame, points[1]);
        // Points (0, 0) and (100, 60) give corners (0, 60), (100, 60) and (50, 0). With the second
        // point above the first, the triangle stands on its apex.
        AddShape(formation, {Round({a.x, b.y}), Round(b), Round({(a.x + b.x) / 2, a.y})}, out);
        break;
    }
    case Rectangle: {
        const DPoint b = ToPixels(frame, points[1]);
        // The corners go round the box in order; any other order would make the outline cross
        // itself.
        AddShape(formation, {Round(a), Round({b.x, a.y}), Round(b), Round({a.x, b.y})}, out);
        break;
    }
    case Ellipse: AddShape(formation, EllipseOutline(a, ToPixels(frame, points[1])), out); break;
    case Symbol: {
        FormationPrimitive piece;
        piece.kind = Kind::Symbol;
        piece.points = {Round(a)};
        piece.symbolId = formation.SymbolId();
        out.push_back(std::move(piece));
        break;
    }
    case TextLabel:
        out.push_back(Text(formation.GetParameter(P::Name).AsText(), Round(a), DT_LEFT | DT_BOTTOM));
        break;
    default: break;
    }
}

}   // namespace

// Counts the points the user places, which can be fewer than are stored: a channel falls under the
// default of 2. The mouse editor uses this number to decide when a drawing is finished.
int FormationShapes::PointCount(int type)
{
    switch (type) {
    case NoFormation: case Eraser: return 0;
    case VerticalLine: case HorizontalLine: case Symbol: case TextLabel: return 1;
    default: return FormationLevelShapes::Handles(type) ? FormationLevelShapes::PointCount(type) : 2;
    }
}

// A channel keeps a third point for its second line, which the editor adds when the two placed
// points are done.
int FormationShapes::StoredPointCount(int type)
{
    return type == ParallelChannel ? 3 : PointCount(type);
}

// Gives degrees counter-clockwise from the right, between -180 and 180. From (100, 100) towards
// (150, 50) both differences are 50, so the result is 45. A target on the first point has no
// direction and returns the stored angle. The drawing must have a first point, or at() throws.
double FormationShapes::AngleTowards(const Formation& formation, const FormationFrame& frame, CPoint to)
{
    const DPoint from = ToPixels(frame, formation.Points().at(0));
    if (std::abs(to.x - from.x) < 1e-9 && std::abs(to.y - from.y) < 1e-9)
        return formation.GetParameter(P::Angle).AsDouble();
    return std::atan2(from.y - to.y, to.x - from.x) * 180.0 / std::numbers::pi;
}

bool FormationShapes::PutAngleLineHandleOnLine(Formation& formation, const FormationFrame& frame)
{
    if (formation.Type() != AngleLine || formation.Points().size() < 2)
        return false;
    // Moves the second point to the end of the line as painted, so its handle sits there. Angle
    // and on-screen length stay as they are, apart from the one-pixel minimum. True says the kind
    // fits and the point was written, not that it moved.
    const DPoint end = AngleLineEnd(formation, frame);
    formation.Points()[1] = {frame.XToTime(end.x), frame.YToValue(end.y)};
    return true;
}

void FormationShapes::Build(const Formation& formation, const FormationFrame& frame,
                            std::vector<FormationPrimitive>& out)
{
    if (FormationLevelShapes::Handles(formation.Type())) {
        FormationLevelShapes::Build(formation, frame, out);
        return;
    }
    const int needed = std::min(PointCount(formation.Type()), 2);
    // The zero case covers NoFormation and Eraser, which have nothing to draw. With too few points
    // nothing is appended, and what the list already holds is left alone.
    if (needed == 0 || static_cast<int>(formation.Points().size()) < needed)
        return;
    BuildSimple(formation, frame, out);
}
