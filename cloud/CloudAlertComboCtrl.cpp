/*
 * Numbers the items as they are added, and paints the chosen text over what the base class has
 * drawn.
 */
#include "cloud/CloudAlertComboCtrl.h"

#include "platform/ui/Graphics.h"

void CloudAlertComboCtrl::FillItems(std::span<const wchar_t* const> items)
{
    // Emptying the list first keeps a repeated fill from adding the items twice.
    ResetContent();
    for (const wchar_t* item : items) {
        const int index = AddString(item);
        SetItemData(index, static_cast<std::uintptr_t>(index));
    }
}

void CloudAlertComboCtrl::OnPaint(Graphics& graphics)
{
    ComboBoxCtrl::OnPaint(graphics);
    CRect face = GetClientRect();
    // The button's width and a one-pixel edge stay outside the fill, so the base class's drawing
    // survives there.
    face.right -= kButtonWidth;
    face.left += 1;
    face.top += 1;
    face.bottom -= 1;
    if (face.IsRectEmpty())
        return;
    // The field colour of the dialogs, light under every skin.
    graphics.FillSolidRect(face, Look::Window);
    const int selected = GetCurSel();
    if (selected < 0)
        return;
    graphics.SetFont(GetFont());
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    graphics.SetTextColor(SelectedTextColor());
    CRect text = face;
    // Moving both edges lowers the text by two pixels and keeps the rectangle's height.
    text.top += 2;
    text.bottom += 2;
    graphics.DrawText(GetLBText(selected), text, DT_CENTER);
}

COLORREF CloudAlertComboCtrl::SelectedTextColor() const
{
    return IsWindowEnabled() ? Look::Text : Look::GrayText;
}
