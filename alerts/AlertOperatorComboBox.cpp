/*
 * Fills a combo box with comparison operators and repaints the chosen one centred over the base
 * drawing.
 */
#include "alerts/AlertOperatorComboBox.h"

#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"

#include <array>

void AlertOperatorComboBox::FillOperators(unsigned selected)
{
    // The list index is the operator number: 1 selects ">=", while 6 gives -1, no selection.
    static constexpr std::array<const wchar_t*, 6> kTexts{L" >", L">=", L" <", L"<=", L"==", L"<>"};
    ResetContent();
    for (const wchar_t* text : kTexts)
        AddString(text);
    SetCurSel(selected < kTexts.size() ? static_cast<int>(selected) : -1);
}

void AlertOperatorComboBox::OnPaint(Graphics& graphics)
{
    ComboBoxCtrl::OnPaint(graphics);
    const CRect client = GetClientRect();
    const bool enabled = IsWindowEnabled();
    const CRect text{client.left + 1, client.top + 1, client.right - kButtonWidth, client.bottom - 1};
    graphics.FillSolidRect(text, enabled ? Look::Window : Look::Face);
    PrepareText(graphics, enabled);
    // With a client area from 0 to 20, the fill spans 1 to 19 and the text rectangle 3 to 21.
    CRect lower{text.left, text.top + 2, text.right, text.bottom + 2};
    graphics.DrawText(GetWindowText(), lower, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
