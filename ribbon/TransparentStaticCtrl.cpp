/*
 * Draws static text over its parent's background, optionally in a colour of its own. Painting
 * stays with StaticCtrl: when a colour is set, it is given a wrapper around the real Graphics that
 * swaps the text colour and forwards the rest. Since the control erases nothing itself, SetText
 * has the parent repaint the area.
 */
#include "ribbon/TransparentStaticCtrl.h"

#include "platform/ui/Graphics.h"

namespace {

// Lets the static draw its text as usual, in another colour.
class RecolouredGraphics : public Graphics {
public:
    // Lives on the stack for one OnPaint call; `inner` is held by reference and must outlive it. A
    // virtual function added to Graphics needs a forward here as well, or its calls would not
    // reach `inner`.
    RecolouredGraphics(Graphics& inner, COLORREF color) : m_inner(inner), m_color(color) {}

    void FillSolidRect(const CRect& r, COLORREF c) override { m_inner.FillSolidRect(r, c); }
    void FillAlphaRect(const CRect& r, COLORREF c, int a) override { m_inner.FillAlphaRect(r, c, a); }
    void FillGradient(const CRect& r, COLORREF f, COLORREF t, Gradient d) override { m_inner.FillGradient(r, f, t, d); }
    void DrawRectangle(const CRect& r, const Pen& p) override { m_inner.DrawRectangle(r, p); }
    void DrawLine(CPoint f, CPoint t, const Pen& p) override { m_inner.DrawLine(f, t, p); }
    void DrawPolyline(std::span<const CPoint> pts, const Pen& p) override { m_inner.DrawPolyline(pts, p); }
    void FillPolygon(std::span<const CPoint> pts, COLORREF c, int a) override { m_inner.FillPolygon(pts, c, a); }
    int DrawText(const std::wstring& t, CRect& r, unsigned f) override { return m_inner.DrawText(t, r, f); }
    CSize GetTextExtent(const std::wstring& t) override { return m_inner.GetTextExtent(t); }
    void DrawImage(const Image& i, const CRect& d, const CRect& s, int a) override { m_inner.DrawImage(i, d, s, a); }
    void SetFont(const Font& f) override { m_inner.SetFont(f); }
    Font GetFont() const override { return m_inner.GetFont(); }
    // The requested colour is ignored on purpose: whatever the base control picks, m_color is set.
    void SetTextColor(COLORREF) override { m_inner.SetTextColor(m_color); }
    void SetBkColor(COLORREF c) override { m_inner.SetBkColor(c); }
    void SetBkMode(BkMode m) override { m_inner.SetBkMode(m); }
    void IntersectClipRect(const CRect& r) override { m_inner.IntersectClipRect(r); }
    CRect GetClipBox() const override { return m_inner.GetClipBox(); }
    void Save() override { m_inner.Save(); }
    void Restore() override { m_inner.Restore(); }

private:
    Graphics& m_inner;
    COLORREF m_color;
};

} // namespace

void TransparentStaticCtrl::SetText(const std::wstring& text)
{
    SetWindowText(text);
    if (Wnd* parent = GetParent()) {
        // The window rectangle is in screen coordinates, while the parent invalidates in its own
        // client coordinates.
        CRect area = GetWindowRect();
        parent->ScreenToClient(area);
        // Asks for an erase too, so that the parent's background covers the old text; UpdateWindow
        // then paints without waiting for the next paint message.
        parent->InvalidateRect(area, true);
        parent->UpdateWindow();
    }
}

bool TransparentStaticCtrl::OnEraseBkgnd(Graphics& /*graphics*/)
{
    // Claims the erase is done, which leaves the parent's pixels in place.
    return true;
}

void TransparentStaticCtrl::OnPaint(Graphics& graphics)
{
    // Without a colour the base control paints with its own, and no wrapper is needed.
    if (!m_textColor) {
        StaticCtrl::OnPaint(graphics);
        return;
    }
    RecolouredGraphics recoloured(graphics, *m_textColor);
    StaticCtrl::OnPaint(recoloured);
}
