#include "alerts/AssociatedAlertComboBox.h"

#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

void AssociatedAlertComboBox::SelectByText(const std::wstring& text)
{
    // Exact, unlike the list's own search, which ignores case.
    for (int line = 0; line < GetCount(); ++line)
        if (GetLBText(line) == text) {
            SetCurSel(line);
            return;
        }
    if (GetCount() > 0)
        SetCurSel(0);
}

bool AssociatedAlertComboBox::PreTranslateMessage(Msg& message)
{
    const bool keyMessage = message.message == WM_KEYDOWN || message.message == WM_KEYUP;
    if (keyMessage) {
        const auto key = static_cast<unsigned>(message.wParam);
        const bool listKey = key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE || (key >= VK_END && key <= VK_DOWN);
        if (!listKey)
            return true;
    }
    // The character of a key swallowed above: it would choose by its letter.
    if (message.message == WM_CHAR && message.wParam >= 0x20)
        return true;
    return ComboBoxCtrl::PreTranslateMessage(message);
}
