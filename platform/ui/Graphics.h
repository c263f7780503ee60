#pragma once
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Pen.h"
#include "platform/util/Geometry.h"

#include <span>
#include <string>

class Image;

// DrawText formats.
constexpr unsigned DT_TOP = 0x0000;
constexpr unsigned DT_LEFT = 0x0000;
constexpr unsigned DT_CENTER = 0x0001;
constexpr unsigned DT_RIGHT = 0x0002;
constexpr unsigned DT_VCENTER = 0x0004; // only with DT_SINGLELINE
constexpr unsigned DT_BOTTOM = 0x0008;  // only with DT_SINGLELINE
constexpr unsigned DT_WORDBREAK = 0x0010;
constexpr unsigned DT_SINGLELINE = 0x0020;
constexpr unsigned DT_CALCRECT = 0x0400;
constexpr unsigned DT_NOPREFIX = 0x0800;
constexpr unsigned DT_END_ELLIPSIS = 0x8000;

// The one drawing surface of every window, memory bitmap and printout.
// Coordinates are pixels from the top-left corner of the surface; a
// rectangle covers left..right-1 and top..bottom-1.
//
// Text is drawn with the current font and text colour; in BkMode::Opaque
// its rectangle is filled with the background colour first. The starting
// state is the default font, black text on an opaque white background, and
// a clip rectangle of the area being painted.
class Graphics {
public:
    enum class BkMode { Transparent = 1, Opaque = 2 };
    enum class Gradient { Horizontal, Vertical };

    virtual ~Graphics() = default;

    virtual void FillSolidRect(const CRect& rect, COLORREF color) = 0;
    // Many rectangles of one colour (a chart's columns): a surface may fill
    // them in one go.
    virtual void FillSolidRects(std::span<const CRect> rects, COLORREF color);
    // Each rectangle in its own colour, later ones over earlier ones (a
    // chart's rising and falling columns in one go).
    virtual void FillSolidRects(std::span<const CRect> rects, std::span<const COLORREF> colors);
    // Runs of rows in neighbouring one-pixel columns, from column `left`
    // rightwards (a chart's lines, and its columns when bars are narrower
    // than a pixel): run i covers column left + i, rows top..bottom-1; an
    // empty run leaves its column as it is. `colors` holds one colour for
    // all runs or one per run.
    struct ColumnRun {
        int top = 0;
        int bottom = 0;
    };
    virtual void FillColumnRuns(int left, std::span<const ColumnRun> runs, std::span<const COLORREF> colors);
    void FillColumnRuns(int left, std::span<const ColumnRun> runs, COLORREF color)
    {
        FillColumnRuns(left, runs, std::span(&color, 1));
    }
    // `alpha` 0 (nothing) to 255 (opaque), blended over what is there.
    virtual void FillAlphaRect(const CRect& rect, COLORREF color, int alpha) = 0;
    // Vertical: `from` on the top row, `to` on the bottom row; horizontal:
    // left to right.
    virtual void FillGradient(const CRect& rect, COLORREF from, COLORREF to, Gradient direction) = 0;
    // The pen's outline drawn inside the rectangle.
    virtual void DrawRectangle(const CRect& rect, const Pen& pen) = 0;
    virtual void DrawLine(CPoint from, CPoint to, const Pen& pen) = 0;
    virtual void DrawPolyline(std::span<const CPoint> points, const Pen& pen) = 0;
    // Filled with alternate (even-odd) filling.
    virtual void FillPolygon(std::span<const CPoint> points, COLORREF color, int alpha = 255) = 0;

    // Draws `text` in `rect` with DT_* `format` and returns the text's
    // height. With DT_CALCRECT nothing is drawn: the rectangle's right (one
    // line) or bottom (several) is set to fit the text.
    virtual int DrawText(const std::wstring& text, CRect& rect, unsigned format) = 0;
    // The width and line height of one line of text in the current font.
    virtual CSize GetTextExtent(const std::wstring& text) = 0;
    // No less than the width GetTextExtent gives `text`, and where a
    // painter can tell it from its characters alone, cheaper: a cell that
    // holds this width holds the text without measuring it.
    virtual int GetTextWidthBound(const std::wstring& text) { return GetTextExtent(text).cx; }

    // The part `source` of the image into `dest`, scaled when the sizes
    // differ, its own alpha multiplied by `alpha` / 255.
    virtual void DrawImage(const Image& image, const CRect& dest, const CRect& source, int alpha = 255) = 0;

    virtual void SetFont(const Font& font) = 0;
    virtual Font GetFont() const = 0;
    virtual void SetTextColor(COLORREF color) = 0;
    virtual void SetBkColor(COLORREF color) = 0;
    virtual void SetBkMode(BkMode mode) = 0;

    // Drawing is limited to the intersection of the current clip and `rect`.
    virtual void IntersectClipRect(const CRect& rect) = 0;
    virtual CRect GetClipBox() const = 0;

    // Save keeps font, colours, background mode and clip; Restore brings
    // back the last state kept. Pairs nest.
    virtual void Save() = 0;
    virtual void Restore() = 0;

    // Convenience over DrawImage: the whole image at its own size.
    void DrawImage(const Image& image, CPoint at, int alpha = 255);
};
