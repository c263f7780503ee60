#pragma once
#include "platform/ui/Graphics.h"

#include <vector>

// A surface that draws nothing and measures text as if every character had
// the same width: about 0.55 of the font's pixel height (bold a pixel
// more), lines 1.25 times that height. Layouts run on it without a window
// system and give the same result on every machine.
class FixedPitchGraphics : public Graphics {
public:
    static int CharWidth(const Font& font);
    static int LineHeight(const Font& font);

    void FillSolidRect(const CRect&, COLORREF) override {}
    void FillAlphaRect(const CRect&, COLORREF, int) override {}
    void FillGradient(const CRect&, COLORREF, COLORREF, Gradient) override {}
    void DrawRectangle(const CRect&, const Pen&) override {}
    void DrawLine(CPoint, CPoint, const Pen&) override {}
    void DrawPolyline(std::span<const CPoint>, const Pen&) override {}
    void FillPolygon(std::span<const CPoint>, COLORREF, int) override {}
    // Only measures: one line, or several broken at blanks with DT_WORDBREAK.
    int DrawText(const std::wstring& text, CRect& rect, unsigned format) override;
    CSize GetTextExtent(const std::wstring& text) override;
    void DrawImage(const Image&, const CRect&, const CRect&, int) override {}
    using Graphics::DrawImage;
    void SetFont(const Font& font) override { m_font = font; }
    Font GetFont() const override { return m_font; }
    void SetTextColor(COLORREF) override {}
    void SetBkColor(COLORREF) override {}
    void SetBkMode(BkMode) override {}
    void IntersectClipRect(const CRect&) override {}
    CRect GetClipBox() const override { return {}; }
    void Save() override { m_saved.push_back(m_font); }
    void Restore() override;

private:
    Font m_font;
    std::vector<Font> m_saved;
};
