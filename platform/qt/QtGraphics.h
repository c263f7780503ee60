#pragma once
#include "platform/qt/PixelColumnRuns.h"
#include "platform/qt/QtStaticTextCache.h"
#include "platform/ui/Graphics.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

// Graphics drawn with a QPainter: on a widget while it paints, or on a
// QImage. The painter's own state is saved with Save and restored with
// Restore; antialiasing stays off, as the program's pixel layouts expect.
class QtGraphics : public Graphics {
public:
    // `area` is the part being painted: the starting clip.
    QtGraphics(QPainter& painter, const CRect& area);
    // Writes the fills still waiting.
    ~QtGraphics() override;

    void FillSolidRect(const CRect& rect, COLORREF color) override;
    void FillSolidRects(std::span<const CRect> rects, COLORREF color) override;
    void FillSolidRects(std::span<const CRect> rects, std::span<const COLORREF> colors) override;
    using Graphics::FillColumnRuns;
    void FillColumnRuns(int left, std::span<const ColumnRun> runs, std::span<const COLORREF> colors) override;
    void FillAlphaRect(const CRect& rect, COLORREF color, int alpha) override;
    void FillGradient(const CRect& rect, COLORREF from, COLORREF to, Gradient direction) override;
    void DrawRectangle(const CRect& rect, const Pen& pen) override;
    void DrawLine(CPoint from, CPoint to, const Pen& pen) override;
    void DrawPolyline(std::span<const CPoint> points, const Pen& pen) override;
    void FillPolygon(std::span<const CPoint> points, COLORREF color, int alpha) override;
    int DrawText(const std::wstring& text, CRect& rect, unsigned format) override;
    CSize GetTextExtent(const std::wstring& text) override;
    int GetTextWidthBound(const std::wstring& text) override;
    using Graphics::DrawImage;
    void DrawImage(const Image& image, const CRect& dest, const CRect& source, int alpha) override;
    void SetFont(const Font& font) override;
    Font GetFont() const override { return m_state.font; }
    void SetTextColor(COLORREF color) override { m_state.textColor = color; }
    void SetBkColor(COLORREF color) override { m_state.bkColor = color; }
    void SetBkMode(BkMode mode) override { m_state.bkMode = mode; }
    void IntersectClipRect(const CRect& rect) override;
    CRect GetClipBox() const override;
    void Save() override;
    void Restore() override;

private:
    // A plain single line drawn from the text cache; false when the text
    // needs the full layout.
    bool DrawCachedLine(const std::wstring& text, const QRect& area, unsigned format);
    // The text cache of the font selected now, and its Qt font.
    QtStaticTextCache::Lines& CachedLines();
    const QFont& QtFont() { return CachedLines().GetFont(); }
    // Qt fills a rectangle row by row with a call per row, so on a plain
    // opaque image rectangles (the chart's dense bars, grids, background)
    // are written straight into its pixels, a band of rows at a time.
    bool CanFillDirectly() const;
    // Pictures blend straight into pixels kept premultiplied (or opaque).
    bool CanBlendDirectly() const;
    // The premultiplied `picture` (`perLine` pixels a line) over the pixels
    // of `at`, inside the clip.
    void BlendDirectly(const std::uint32_t* picture, int perLine, const QRect& at);
    // A small image drawn unscaled and opaque blended that way; false when
    // Qt must draw it.
    bool BlendImageDirectly(const Image& image, const CRect& dest, const CRect& source, int alpha);
    // Where pixels may be written directly now: the clip inside the
    // writable part of the image.
    CRect DirectClip() const;
    // Readies m_fills and m_runs where the painter's pixels may be written
    // directly.
    void WritePixelsDirectly();
    // A dotted line drawn rightwards along a row (or downwards along a
    // column) to `to`, written as Qt's pen dots it.
    void DrawDottedLine(CPoint from, int to, bool down, COLORREF color);
    // A vertical gradient as rows of one colour each, written directly.
    void FillGradientRows(const CRect& rect, COLORREF from, COLORREF to);
    // One colour for all, or one each.
    void FillRects(std::span<const CRect> rects, std::span<const COLORREF> colors);
    // Before Qt draws inside `bounds` (in the clip): the fills waiting there
    // are written first.
    void WriteFills(const QRect& bounds);
    void WriteFills() { WriteFills(m_state.clip); }
    // The fills waiting in `area`, whatever the clip.
    void WriteWaiting(const QRect& area);

    struct State {
        Font font;
        std::shared_ptr<QtStaticTextCache::Lines> lines; // of font, asked for on first use
        COLORREF textColor = 0;
        COLORREF bkColor = 0xFFFFFF;
        BkMode bkMode = BkMode::Opaque;
        QRect clip;   // the clip, always one rectangle
    };

    QPainter& m_painter;
    // The painted image's pixels when they may be written directly, from
    // the painter's origin: wide rectangles as they come, narrow ones
    // gathered into column runs; and the part of them that may be written.
    std::optional<BandedFills> m_fills;
    std::optional<PixelColumnRuns> m_runs;
    std::vector<std::uint32_t> m_pixels;   // column runs' colours as the image's pixels
    std::vector<std::uint32_t> m_dots;      // a dotted line's picture, a gradient's rows
    QRect m_imageRect;
    bool m_premultiplied = false;
    // The painter's pixels are the device's, unscaled (not a printer).
    bool m_pixelsOneToOne = false;
    State m_state;
    std::vector<State> m_saved;
};
