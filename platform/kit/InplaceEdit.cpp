/*
 * Turns the keys and focus changes of an edit box into callbacks. Enter, Esc and loss of focus
 * meet in End, which reports once; typed characters pass through the validator, and the drop-down
 * keys are caught before normal dispatch.
 */
#include "platform/kit/InplaceEdit.h"

#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

unsigned InplaceEdit::OnGetDlgCode()
{
    return EditCtrl::OnGetDlgCode() | DLGC_WANTALLKEYS;
}

bool InplaceEdit::PreTranslateMessage(Msg& message)
{
    const auto key = static_cast<unsigned>(message.wParam);
    const bool alt = message.message == WM_SYSKEYDOWN && (key == VK_DOWN || key == VK_UP);
    const bool f4 = (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) && key == VK_F4;
    if (m_dropDown && message.hwnd == GetSafeHwnd() && (alt || f4)) {
        m_dropDown();
        return true;
    }
    return EditCtrl::PreTranslateMessage(message);
}

void InplaceEdit::OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags)
{
    if (key == VK_RETURN || key == VK_ESCAPE) {
        End(key == VK_ESCAPE);
        return;
    }
    EditCtrl::OnKeyDown(key, repeatCount, flags);
}

void InplaceEdit::OnChar(unsigned character, unsigned repeatCount, unsigned flags)
{
    // The validator judges the resulting text, as a character may also replace a selection; a
    // refusal puts the whole former text back.
    const std::wstring before = GetWindowText();
    EditCtrl::OnChar(character, repeatCount, flags);
    if (m_validator && !m_validator(GetWindowText()))
        SetWindowText(before);
}

void InplaceEdit::OnKillFocus(Wnd* other)
{
    EditCtrl::OnKillFocus(other);
    End(false);
}

void InplaceEdit::End(bool cancelled)
{
    if (m_ended)
        return;
    // Set before the callback: closing the box there can take its focus, and OnKillFocus would
    // then report an accepted text after Esc.
    m_ended = true;
    if (m_done)
        m_done(cancelled);
}
