/*
 * Paints a state icon and an optional caption as one centred group over the face drawn by
 * ButtonCtrl. SetState repaints at once if the window exists, while SetOffset only stores values
 * that the next paint uses.
 */
#include "ribbon/CommonBitmapButton.h"

#include "platform/ui/Graphics.h"
#include "ribbon/StateIcons.h"

void CommonBitmapButton::SetState(int state)
{
    m_state = state;
    if (GetSafeHwnd() != WndHandle{})
        Invalidate();
}

void CommonBitmapButton::SetOffset(int x, int y)
{
    m_offsetX = x;
    m_offsetY = y;
}

void CommonBitmapButton::OnPaint(Graphics& graphics)
{
    // Has to come before Draw, which reads the caption through GetCaption.
    TakeCaption();
    ButtonCtrl::OnPaint(graphics);
    Draw(graphics, GetClientRect());
}

void CommonBitmapButton::Draw(Graphics& graphics, CRect rect)
{
    rect = {rect.left + m_offsetX, rect.top + m_offsetY, rect.right + m_offsetX, rect.bottom + m_offsetY};
    graphics.SetFont(GetFont());
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    // The icon is used without a null check, so m_state must be a state that has one.
    const int iconWidth = GetStateIcon(m_state)->GetWidth();
    const std::wstring& caption = GetCaption();
    const bool hasCaption = !caption.empty();
    const int captionWidth = hasCaption ? graphics.GetTextExtent(caption).cx + kIconCaptionGap : 0;
    // Centres icon, gap and caption together. In a button 100 wide, a 16 pixel icon and a 40 pixel
    // caption give (100 - 16 - 44) / 2 = 20, and the text starts at 20 + 16 + 4 = 40.
    const int left = rect.left + (rect.Width() - iconWidth - captionWidth) / 2;
    const bool enabled = IsWindowEnabled();
    DrawStateIcon(graphics, {left, rect.top, left + iconWidth, rect.bottom}, m_state, !enabled);
    if (!hasCaption)
        return;
    graphics.SetTextColor(enabled ? Look::Text : Look::GrayText);
    CRect text{left + iconWidth + kIconCaptionGap, rect.top - 1, rect.right, rect.bottom - 1};
    graphics.DrawText(caption, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
