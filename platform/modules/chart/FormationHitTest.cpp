/*
 * Decides in pixels whether a point touches a drawing, testing each piece by its kind: distance to
 * the line for polylines, outline and filling for polygons, a widened box for texts and symbols.
 * Hits stops at the first piece touched. Text boxes combine EstimatedExtent with TextRect, so no
 * drawing surface is needed.
 */
#include "platform/modules/chart/FormationHitTest.h"

#include "platform/modules/chart/FormationSymbolsContainer.h"
#include "platform/ui/Graphics.h"

#include <algorithm>
#include <cmath>

namespace {

double DistanceToSegment(CPoint p, CPoint a, CPoint b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // How far along the segment p projects, 0 at a and 1 at b; a segment of no length uses a,
    // avoiding a division by zero. From (0,0) to (10,0), p (13,4) gives 1.3, clamped to 1, and a
    // distance of 5.
    double t = length2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool NearPath(const std::vector<CPoint>& points, bool closed, CPoint p, int tolerance)
{
    // The loop below needs two points, so a lone point is tested as a segment of no length.
    if (points.size() == 1)
        return DistanceToSegment(p, points[0], points[0]) <= tolerance;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (DistanceToSegment(p, points[i - 1], points[i]) <= tolerance)
            return true;
    // With two points the closing edge would only repeat the first.
    return closed && points.size() > 2 && DistanceToSegment(p, points.back(), points.front()) <= tolerance;
}

// Even-odd, as the polygon is filled.
bool Inside(const std::vector<CPoint>& polygon, CPoint p)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const CPoint& a = polygon[i];
        const CPoint& b = polygon[j];
        // Strict on one end only, so a vertex level with p is not counted twice. It also rules out
        // horizontal edges, whose division would be by zero.
        if ((a.y > p.y) != (b.y > p.y) &&
            p.x < (b.x - a.x) * static_cast<double>(p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool Touches(const FormationPrimitive& piece, CPoint p, int tolerance)
{
    // Must come first: the cases below read points[0], and Inside subtracts 1 from the size.
    if (piece.points.empty())
        return false;
    switch (piece.kind) {
    case FormationPrimitive::Kind::Polyline: return NearPath(piece.points, false, p, tolerance);
    case FormationPrimitive::Kind::Polygon:
        return NearPath(piece.points, true, p, tolerance) || (piece.filled && Inside(piece.points, p));
    case FormationPrimitive::Kind::Text: {
        const CRect box = FormationHitTest::TextRect(piece, FormationHitTest::EstimatedExtent(piece.text));
        return CRect{box.left - tolerance, box.top - tolerance, box.right + tolerance, box.bottom + tolerance}
            .PtInRect(p);
    }
    case FormationPrimitive::Kind::Symbol: {
        const int half = FormationSymbolsContainer::kSymbolSize / 2 + tolerance;
        return std::abs(p.x - piece.points[0].x) <= half && std::abs(p.y - piece.points[0].y) <= half;
    }
    }
    return false;
}

}   // namespace

bool FormationHitTest::Hits(const std::vector<FormationPrimitive>& pieces, CPoint point, int tolerance)
{
    return std::ranges::any_of(pieces, [&](const FormationPrimitive& piece) { return Touches(piece, point, tolerance); });
}

CRect FormationHitTest::TextRect(const FormationPrimitive& text, CSize extent)
{
    const CPoint at = text.points.empty() ? CPoint{} : text.points[0];
    int left = at.x;
    // DT_LEFT and DT_TOP are zero and cannot be tested as bits, so they are what remains when no
    // other flag is set. Anchor (100,50) with extent 35 by 15, right and bottom aligned, gives 65,
    // 35, 100, 50.
    if (text.textFormat & DT_RIGHT)
        left = at.x - extent.cx;
    else if (text.textFormat & DT_CENTER)
        left = at.x - extent.cx / 2;
    int top = at.y;
    if (text.textFormat & DT_BOTTOM)
        top = at.y - extent.cy;
    else if (text.textFormat & DT_VCENTER)
        top = at.y - extent.cy / 2;
    return {left, top, left + extent.cx, top + extent.cy};
}

CSize FormationHitTest::EstimatedExtent(const std::wstring& text)
{
    // "61,8%" has five characters, hence 35 by 15.
    return {static_cast<int>(text.size()) * kCharWidth, kLineHeight};
}
