/*
 * Stands in for a real drawing surface in the painting tests: each call is appended to a list in
 * the order it came, and measuring is left to the base class. Solid and gradient fills share one
 * list, so their relative order is kept too. Pens and gradient directions are dropped.
 */
#pragma once
#include "platform/ui/FixedPitchGraphics.h"

#include <string>
#include <vector>

// Measures like FixedPitchGraphics and keeps the fills, gradients, lines and
// texts.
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
    int DrawText(const std::wstring& text, CRect& rect, unsigned format) override
    {
        // A call with DT_CALCRECT only measures, so its text is left out; otherwise a text
        // measured and then drawn would be counted twice.
        if ((format & DT_CALCRECT) == 0)
            texts.push_back(text);
        return FixedPitchGraphics::DrawText(text, rect, format);
    }

    std::vector<Fill> fills;
    std::vector<Line> lines;
    std::vector<std::wstring> texts;
};
