#pragma once
#include "platform/modules/chart/FormationPrimitive.h"

#include <optional>
#include <string>
#include <vector>

class FormationFrame;
struct FormationPoint;

struct PixelPoint {
    double x = 0.0;
    double y = 0.0;
};

// The part of a line that was drawn, in the line's direction.
struct PixelSegment {
    PixelPoint from;
    PixelPoint to;
};

// Where a drawing made of derived lines puts its pieces: converts the
// drawing's data to the pane's pixels and appends lines and texts clipped
// to the pane, so an endless ray or a far level never yields a piece (or an
// integer) outside it. Lines that leave nothing in the pane add nothing.
class FormationShapeCanvas {
public:
    FormationShapeCanvas(const FormationFrame& frame, std::vector<FormationPrimitive>& out);

    const FormationFrame& Frame() const { return m_frame; }
    // False when the pane has no pixels: nothing can be drawn.
    bool HasArea() const { return m_right >= m_left && m_bottom >= m_top; }
    double Left() const { return m_left; }
    double Right() const { return m_right; }
    double Top() const { return m_top; }
    double Bottom() const { return m_bottom; }

    PixelPoint ToPixels(const FormationPoint& point) const;
    double ValueToY(double value) const;
    double RecordPosition(double time) const;
    double RecordX(double position) const;
    PixelPoint AtRecord(double position, double value) const;

    std::optional<PixelSegment> Segment(PixelPoint from, PixelPoint to, bool extension);
    // From `from` through `through` on to the pane's edge.
    std::optional<PixelSegment> Ray(PixelPoint from, PixelPoint through, bool extension);
    // Through both points, endless both ways.
    std::optional<PixelSegment> Line(PixelPoint from, PixelPoint through, bool extension);
    // The segment with the base pen, and its continuation beyond either end
    // to the pane's edge with the extension pen when asked for.
    void ExtendedSegment(PixelPoint from, PixelPoint to, bool extendBefore, bool extendAfter);
    // The pane's full height at `x`.
    std::optional<PixelSegment> VerticalLine(double x, bool extension);
    // Broken into several pieces where it leaves the pane and comes back.
    void Polyline(const std::vector<PixelPoint>& points, bool extension);
    // Only when `at` lies in the pane.
    void Text(PixelPoint at, std::wstring text, unsigned format);

private:
    // The range of t, within [t0, t1], for which p + t·d lies in the pane.
    bool Clip(PixelPoint p, PixelPoint d, double& t0, double& t1) const;
    std::optional<PixelSegment> AddClipped(PixelPoint p, PixelPoint d, double t0, double t1, bool extension);
    void AddLine(std::vector<CPoint> points, bool extension);

    const FormationFrame& m_frame;
    std::vector<FormationPrimitive>& m_out;
    double m_left;
    double m_top;
    double m_right;
    double m_bottom;
};
