/*
 * Paints a button as a colour swatch with an optional caption, and repaints it when the colour or
 * the hover state changes. Mouse messages go to the base class first and then through SetHot,
 * which sets the flag that OnPaint reads to choose the swatch's frame.
 */
#include "ribbon/ButtonColor.h"

#include "platform/kit/PaintManager.h"
#include "platform/kit/ParentBackground.h"
#include "platform/ui/Graphics.h"
#include "ribbon/KitColor.h"

#include <algorithm>

namespace {
constexpr int kFaceColour = 15;
constexpr int kOutlineColour = 53;
} // namespace

void ButtonColor::SetColor(COLORREF color)
{
    // The colour is kept even before the window exists; the first painting then picks it up.
    m_color = color;
    if (GetSafeHwnd() != WndHandle{})
        Invalidate();
}

CRect ButtonColor::SwatchRect(const CRect& client, bool hasCaption)
{
    if (!hasCaption)
        return {client.left, client.top, client.left + client.Height(), client.bottom};
    // In a client area 25 high the 13-pixel swatch starts 6 pixels down.
    const int top = client.top + (client.Height() - kCaptionSwatchSize) / 2;
    return {client.left, top, client.left + kCaptionSwatchSize, top + kCaptionSwatchSize};
}

bool ButtonColor::OnEraseBkgnd(Graphics& graphics)
{
    if (PaintBackgroundFromParent(*this, graphics))
        return true;
    graphics.FillSolidRect(GetClientRect(), KitColor(kFaceColour));
    return true;
}

void ButtonColor::OnPaint(Graphics& graphics)
{
    // The first painting moves the window text into the stored caption, so this comes before the
    // layout, which depends on whether a caption exists.
    const std::wstring& caption = TakeCaption();
    graphics.SetFont(GetFont());
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    const CRect client = GetClientRect();
    const CRect swatch = SwatchRect(client, !caption.empty());
    if (m_hot) {
        const KitPalette& palette = PaintManager::Get().GetPalette();
        graphics.FillSolidRect(swatch, palette.controlHotBack);
        graphics.DrawRectangle(swatch, Pen{Pen::Solid, 1, palette.accent});
    } else {
        graphics.DrawRectangle(swatch, Pen{Pen::Solid, 1, KitColor(kOutlineColour)});
    }
    // The inset of 2 keeps the outline visible, with a ring of the background inside it; a
    // 13-pixel swatch gets a 9-pixel colour square.
    graphics.FillSolidRect({swatch.left + 2, swatch.top + 2, swatch.right - 2, swatch.bottom - 2}, m_color);
    if (caption.empty()) {
        // The keys are here: the frame goes dotted.
        if (HasFocus())
            DrawFocusRect(graphics, swatch);
        return;
    }
    CRect text{swatch.right + graphics.GetTextExtent(L" ").cx, client.top, client.right, client.bottom};
    graphics.DrawText(caption, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (HasFocus()) {
        // Around the caption, as on a check box.
        const CSize extent = graphics.GetTextExtent(caption);
        const int top = client.top + (client.Height() - extent.cy) / 2;
        // The focus frame ends at the client edge when the caption is wider than the button.
        DrawFocusRect(graphics, {text.left - 1, top, std::min(text.left + extent.cx + 1, client.right), top + extent.cy});
    }
}

void ButtonColor::OnMouseMove(unsigned flags, CPoint point)
{
    CaptionTakingButton::OnMouseMove(flags, point);
    SetHot(true);
}

void ButtonColor::OnMouseLeave()
{
    CaptionTakingButton::OnMouseLeave();
    SetHot(false);
}

void ButtonColor::SetHot(bool hot)
{
    // Mouse moves keep arriving while the pointer is over the button; only a real change repaints
    // it.
    if (m_hot == hot)
        return;
    m_hot = hot;
    Invalidate();
}
