/*
 * Switches the edit box between a centred grey hint and a right-aligned value. The hint is real
 * window text and is recognized by comparing that text, so code reading the value must check
 * IsShowingHint first.
 */
#include "cloud/CloudAlertValue.h"

#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"

void CloudAlertValue::ShowHint()
{
    ModifyStyle(ES_RIGHT, ES_CENTER);
    SetWindowText(kHint);
    Invalidate();
}

void CloudAlertValue::SetValueText(const std::wstring& text)
{
    ModifyStyle(ES_CENTER, ES_RIGHT);
    SetWindowText(text);
    Invalidate();
}

void CloudAlertValue::OnPaint(Graphics& graphics)
{
    if (!IsShowingHint()) {
        EditCtrl::OnPaint(graphics);
        return;
    }
    const CRect client = GetClientRect();
    graphics.FillSolidRect(client, Look::Window);
    graphics.SetFont(GetFont());
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    graphics.SetTextColor(Look::GrayText);
    CRect rect = client;
    graphics.DrawText(kHint, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CloudAlertValue::OnSetFocus(Wnd* other)
{
    // Clears the hint only; a value already entered survives focusing.
    if (IsShowingHint())
        SetValueText(L"");
    EditCtrl::OnSetFocus(other);
}
