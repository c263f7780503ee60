/*
 * Clips lines and texts to a chart pane and appends what remains as drawing pieces in whole
 * pixels. Straight lines are handled as p + t·d: the public methods choose a direction and a range
 * of t, Clip narrows that range to the pane, and AddClipped rounds and stores the result.
 * Coordinates stay fractional until after clipping, so rounding never meets a huge or endless
 * number. Pieces go into the caller's list, which, like the frame, must outlive the canvas.
 */
#include "platform/modules/chart/FormationShapeCanvas.h"

#include "platform/modules/chart/Formation.h"
#include "platform/modules/chart/FormationFrame.h"

#include <cmath>
#include <limits>

namespace {

// Serves as an open end of the range of t; clipping a line with a direction replaces it with a
// finite value.
constexpr double kEndless = std::numeric_limits<double>::infinity();

// Infinite or undefined coordinates are refused before they reach lround, whose result would be
// meaningless for them.
bool Finite(PixelPoint p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

CPoint Round(PixelPoint p)
{
    return CPoint{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}

PixelPoint Along(PixelPoint p, PixelPoint d, double t)
{
    return PixelPoint{p.x + d.x * t, p.y + d.y * t};
}

} // namespace

FormationShapeCanvas::FormationShapeCanvas(const FormationFrame& frame, std::vector<FormationPrimitive>& out)
    : m_frame(frame), m_out(out)
{
    // The pane covers left..right-1 and top..bottom-1.
    const CRect pane = frame.PaneRect();
    // The bounds are inclusive: a pane from 0 to 100 gives 0 and 99. An empty pane ends up with
    // its right below its left, which is what HasArea tests.
    m_left = pane.left;
    m_top = pane.top;
    m_right = pane.right - 1;
    m_bottom = pane.bottom - 1;
}

PixelPoint FormationShapeCanvas::ToPixels(const FormationPoint& point) const
{
    return PixelPoint{m_frame.TimeToX(point.time), m_frame.ValueToY(point.value)};
}

double FormationShapeCanvas::ValueToY(double value) const
{
    return m_frame.ValueToY(value);
}

double FormationShapeCanvas::RecordPosition(double time) const
{
    return m_frame.RecordPositionOf(time);
}

double FormationShapeCanvas::RecordX(double position) const
{
    return m_frame.TimeToX(m_frame.TimeOfRecordPosition(position));
}

PixelPoint FormationShapeCanvas::AtRecord(double position, double value) const
{
    return PixelPoint{RecordX(position), m_frame.ValueToY(value)};
}

// Narrows the caller's t0 and t1 in place; after false their values are not to be used. A line
// without length has no direction and is refused.
bool FormationShapeCanvas::Clip(PixelPoint p, PixelPoint d, double& t0, double& t1) const
{
    if (!HasArea() || !Finite(p) || !Finite(d) || (d.x == 0.0 && d.y == 0.0))
        return false;
    // Liang-Barsky: each edge bounds t from one side.
    auto bound = [&](double q, double r) {
        // Parallel to this edge, the line lies wholly on one side of it, so t is not limited.
        if (q == 0.0)
            return r >= 0.0;
        const double t = r / q;
        // A negative q means the line enters across this edge, a positive one that it leaves. In a
        // pane from x 0 to 99, a segment from x -50 to 50 gets t0 = 50/100 = 0.5 at the left edge,
        // while the right edge's 1.49 leaves t1 at 1.
        if (q < 0.0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    return bound(-d.x, p.x - m_left) && bound(d.x, m_right - p.x) && bound(-d.y, p.y - m_top) &&
           bound(d.y, m_bottom - p.y) && t0 <= t1;
}

void FormationShapeCanvas::AddLine(std::vector<CPoint> points, bool extension)
{
    FormationPrimitive line;
    line.kind = FormationPrimitive::Kind::Polyline;
    line.points = std::move(points);
    line.extension = extension;
    m_out.push_back(std::move(line));
}

std::optional<PixelSegment> FormationShapeCanvas::AddClipped(PixelPoint p, PixelPoint d, double t0, double t1,
                                                             bool extension)
{
    if (!Clip(p, d, t0, t1))
        return std::nullopt;
    const PixelSegment part{Along(p, d, t0), Along(p, d, t1)};
    const CPoint from = Round(part.from);
    const CPoint to = Round(part.to);
    // A part that rounds to a single pixel adds no piece and is reported as not drawn. Otherwise
    // the unrounded ends are returned, so callers can go on calculating from them.
    if (from == to)
        return std::nullopt;
    AddLine({from, to}, extension);
    return part;
}

std::optional<PixelSegment> FormationShapeCanvas::Segment(PixelPoint from, PixelPoint to, bool extension)
{
    return AddClipped(from, PixelPoint{to.x - from.x, to.y - from.y}, 0.0, 1.0, extension);
}

std::optional<PixelSegment> FormationShapeCanvas::Ray(PixelPoint from, PixelPoint through, bool extension)
{
    return AddClipped(from, PixelPoint{through.x - from.x, through.y - from.y}, 0.0, kEndless, extension);
}

std::optional<PixelSegment> FormationShapeCanvas::Line(PixelPoint from, PixelPoint through, bool extension)
{
    return AddClipped(from, PixelPoint{through.x - from.x, through.y - from.y}, -kEndless, kEndless, extension);
}

// The three ranges of t meet at 0 and 1, so the two pens do not draw over each other. They are
// clipped separately: an extension can show even when the segment itself lies outside the pane.
void FormationShapeCanvas::ExtendedSegment(PixelPoint from, PixelPoint to, bool extendBefore, bool extendAfter)
{
    const PixelPoint d{to.x - from.x, to.y - from.y};
    AddClipped(from, d, 0.0, 1.0, false);
    if (extendBefore)
        AddClipped(from, d, -kEndless, 0.0, true);
    if (extendAfter)
        AddClipped(from, d, 1.0, kEndless, true);
}

std::optional<PixelSegment> FormationShapeCanvas::VerticalLine(double x, bool extension)
{
    return Segment(PixelPoint{x, m_top}, PixelPoint{x, m_bottom}, extension);
}

void FormationShapeCanvas::Polyline(const std::vector<PixelPoint>& points, bool extension)
{
    std::vector<CPoint> piece;
    // Ends the current run. A run of fewer than two pixels is dropped, and clear() makes the
    // moved-from vector usable again.
    auto flush = [&] {
        if (piece.size() >= 2)
            AddLine(std::move(piece), extension);
        piece.clear();
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PixelPoint d{points[i].x - points[i - 1].x, points[i].y - points[i - 1].y};
        double t0 = 0.0;
        double t1 = 1.0;
        if (!Clip(points[i - 1], d, t0, t1)) {
            flush();
            continue;
        }
        if (t0 > 0.0) // came back into the pane
            flush();
        // Each stretch begins where the last one ended, and that repeated pixel is skipped: A, B,
        // C inside the pane become one piece of three points, not A, B, B, C.
        for (const CPoint p : {Round(Along(points[i - 1], d, t0)), Round(Along(points[i - 1], d, t1))})
            if (piece.empty() || !(piece.back() == p))
                piece.push_back(p);
        if (t1 < 1.0) // left the pane
            flush();
    }
    flush();
}

// Only the anchor is tested, so the letters themselves may reach beyond the pane's edge.
void FormationShapeCanvas::Text(PixelPoint at, std::wstring text, unsigned format)
{
    if (!HasArea() || !Finite(at) || at.x < m_left || at.x > m_right || at.y < m_top || at.y > m_bottom || text.empty())
        return;
    FormationPrimitive label;
    label.kind = FormationPrimitive::Kind::Text;
    label.points = {Round(at)};
    label.text = std::move(text);
    label.textFormat = format;
    m_out.push_back(std::move(label));
}
