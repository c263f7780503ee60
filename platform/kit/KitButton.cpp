/*
 * Paints a push button in layers: face, arrow, caption with or without an image, then the focus
 * mark. The style setters store their value and repaint. Other button kinds, such as check boxes,
 * keep the base class's painting and clicks.
 */
#include "platform/kit/KitButton.h"

#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/WindowMessages.h"

#include <array>

namespace {

constexpr int kArrowWidth = 14;
constexpr int kImageGap = 2;

} // namespace

void KitButton::SetFlatStyle(bool flat)
{
    m_flat = flat;
    Invalidate();
}

unsigned KitButton::OnGetDlgCode()
{
    // Without a push-button code in the answer, the dialog does not make the focused toggle its
    // default button.
    return m_toggle ? DLGC_BUTTON : ButtonCtrl::OnGetDlgCode();
}

void KitButton::SetDropDownStyle(bool dropDown)
{
    m_dropDown = dropDown;
    Invalidate();
}

void KitButton::SetImage(Image image)
{
    m_image = std::move(image);
    Invalidate();
}

void KitButton::Click()
{
    if (m_dropDown && IsPushButton())
        NotifyParent(kDropDownNotify);
    else
        ButtonCtrl::Click();
}

void KitButton::OnPaint(Graphics& graphics)
{
    if (!IsPushButton()) {
        ButtonCtrl::OnPaint(graphics);
        return;
    }
    const CRect client = GetClientRect();
    const bool enabled = IsWindowEnabled();
    PaintFace(graphics, client, enabled);

    CRect content = client;
    if (m_dropDown) {
        // The caption and image are laid out in what the arrow leaves free, so they do not run
        // under it.
        content.right -= kArrowWidth;
        PaintArrow(graphics, client, enabled);
    }
    PrepareText(graphics, enabled);
    const std::wstring caption = GetWindowText();
    if (m_image.IsNull()) {
        graphics.DrawText(caption, content, (m_dropDown ? DT_LEFT : DT_CENTER) | DT_VCENTER | DT_SINGLELINE |
                                                DT_END_ELLIPSIS);
    } else {
        // An empty caption adds neither height nor gap, which centres the image alone. With a
        // content height of 60, an image of 32 and text of 13, the total is 47, the image starts
        // at 6 and the caption at 40.
        const int textHeight = caption.empty() ? 0 : graphics.GetTextExtent(caption).cy;
        const int total = m_image.GetHeight() + (textHeight ? kImageGap + textHeight : 0);
        const int top = content.top + (content.Height() - total) / 2;
        const int left = content.left + (content.Width() - m_image.GetWidth()) / 2;
        graphics.DrawImage(m_image, CPoint{left, top}, enabled ? 255 : 96);
        CRect text{content.left, top + m_image.GetHeight() + kImageGap, content.right, content.bottom};
        graphics.DrawText(caption, text, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    if (HasFocus())
        DrawFocusRect(graphics, {client.left + 2, client.top + 2, client.right - 2, client.bottom - 2});
}

void KitButton::PaintFace(Graphics& graphics, const CRect& client, bool enabled) const
{
    const bool down = IsPressed() || GetCheck() == BST_CHECKED;
    // A flat button that is pressed or checked falls through to the framed face, which is how its
    // state shows.
    if (m_flat && !down) {
        graphics.FillSolidRect(client, Look::Face);
        return;
    }
    // Disabled wins over pressed: a checked but disabled button gets the grey fill and the light
    // frame.
    const COLORREF fill = !enabled ? RGB(204, 204, 204) : down ? Look::PressedFill : RGB(225, 225, 225);
    graphics.FillSolidRect(client, fill);
    const COLORREF frame = enabled && (down || HasFocus()) ? Look::Accent : Look::LightBorder;
    graphics.DrawRectangle(client, Pen{Pen::Solid, 1, frame});
}

void KitButton::PaintArrow(Graphics& graphics, const CRect& client, bool enabled) const
{
    // The arrow is 8 wide and centred in its 14 pixels: in a client 80 wide it runs from 69 to 77,
    // around 73.
    const int x = client.right - kArrowWidth / 2 - 4;
    const int y = client.top + client.Height() / 2 - 2;
    const std::array<CPoint, 3> arrow{CPoint{x, y}, CPoint{x + 8, y}, CPoint{x + 4, y + 4}};
    graphics.FillPolygon(arrow, enabled ? Look::Text : Look::GrayText);
}
