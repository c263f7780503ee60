#pragma once
#include "platform/ui/Color.h"
#include "platform/ui/Pen.h"
#include "platform/util/Geometry.h"

#include <optional>
#include <vector>

class Graphics;

// How a transparent group box draws its frame: a rectangle, or one with
// cut corners, or only the top line; the caption leaves a gap in the top line.
class CGroupBoxTheme {
public:
    // Null: the theme's button-shadow colour (16).
    explicit CGroupBoxTheme(std::optional<COLORREF> border = std::nullopt);

    void SetBorderColor(std::optional<COLORREF> border);
    const Pen& GetPen() const { return m_pen; }
    void SetCutCorners(bool cut, int cornerUnit = 1);
    void SetGap(int gap) { m_gap = gap; }
    int GetGap() const { return m_gap; }

    // The frame's outline, clockwise from the top-left, broken at the caption
    // (captionLeft..captionRight on the top line; equal values: no caption).
    std::vector<CPoint> FramePoints(const CRect& frame, int captionLeft, int captionRight) const;
    // With no height only the top line is drawn.
    void DrawFrame(Graphics& graphics, const CRect& frame, int captionLeft, int captionRight) const;

private:
    int m_gap = 0;
    bool m_cutCorners = false;
    Pen m_pen;
    int m_cornerUnit = 1;
};
