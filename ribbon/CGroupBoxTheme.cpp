/*
 * Builds a group box outline as a polyline and draws it with a stored pen, leaving the top line
 * open where the caption stands. A frame without height is drawn as plain line segments instead.
 */
#include "ribbon/CGroupBoxTheme.h"

#include "platform/ui/Graphics.h"
#include "ribbon/KitColor.h"

namespace {
constexpr int kShadowColour = 16;
}

CGroupBoxTheme::CGroupBoxTheme(std::optional<COLORREF> border)
{
    SetBorderColor(border);
}

void CGroupBoxTheme::SetBorderColor(std::optional<COLORREF> border)
{
    // The theme colour is looked up here, not when drawing, so a theme change shows only after
    // another call.
    m_pen = Pen{Pen::Solid, 1, border.value_or(KitColor(kShadowColour))};
}

void CGroupBoxTheme::SetCutCorners(bool cut, int cornerUnit)
{
    m_cutCorners = cut;
    m_cornerUnit = cornerUnit;
}

std::vector<CPoint> CGroupBoxTheme::FramePoints(const CRect& frame, int captionLeft, int captionRight) const
{
    const int l = frame.left;
    const int t = frame.top;
    const int r = frame.right;
    const int b = frame.bottom;
    std::vector<CPoint> points;
    if (m_cutCorners) {
        const int c = 3 * m_cornerUnit;
        points = {{l + c, t}, {r - c, t}, {r, t + c}, {r, b - c}, {r - c, b}, {l + c, b}, {l, b - c}, {l, t + c}, {l + c, t}};
    } else {
        points = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
    }
    // Opens the closed outline: with a frame from 0 to 100 and a caption from 10 to 40, it starts
    // at x = 40, runs clockwise to the top-left and ends at x = 10.
    if (captionLeft < captionRight) {
        points.front() = {captionRight, t};
        points.push_back({captionLeft, t});
    }
    return points;
}

void CGroupBoxTheme::DrawFrame(Graphics& graphics, const CRect& frame, int captionLeft, int captionRight) const
{
    // With top and bottom on one line, the outline's bottom edge would run straight through the
    // caption gap.
    if (frame.Height() == 0) {
        if (captionLeft < captionRight) {
            graphics.DrawLine({frame.left, frame.top}, {captionLeft, frame.top}, m_pen);
            graphics.DrawLine({captionRight, frame.top}, {frame.right, frame.top}, m_pen);
        } else {
            graphics.DrawLine({frame.left, frame.top}, {frame.right, frame.top}, m_pen);
        }
        return;
    }
    const std::vector<CPoint> points = FramePoints(frame, captionLeft, captionRight);
    graphics.DrawPolyline(points, m_pen);
}
