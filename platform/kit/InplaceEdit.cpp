#include "platform/kit/InplaceEdit.h"

#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

unsigned InplaceEdit::OnGetDlgCode()
{
    return EditCtrl::OnGetDlgCode() | DLGC_WANTALLKEYS;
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
    m_ended = true;
    if (m_done)
        m_done(cancelled);
}
