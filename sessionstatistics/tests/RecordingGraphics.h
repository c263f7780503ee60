#pragma once
#include "platform/ui/FixedPitchGraphics.h"

#include <vector>

// Measures like FixedPitchGraphics and keeps the fills, gradients and lines.
class RecordingGraphics : public FixedPitchGraphics {
public:
    struct Fill {
        CRect rect;
        COLORREF from;
        COLORREF to;   // the same as `from` for a solid fill
        bool gradient;
    };
    struct Line {
        CPoint from;
        CPoint to;
    };

    void FillSolidRect(const CRect& rect, COLORREF colour) override { fills.push_back({rect, colour, colour, false}); }
    void FillGradient(const CRect& rect, COLORREF from, COLORREF to, Gradient) override
    {
        fills.push_back({rect, from, to, true});
    }
    void DrawLine(CPoint from, CPoint to, const Pen&) override { lines.push_back({from, to}); }

    std::vector<Fill> fills;
    std::vector<Line> lines;
};
