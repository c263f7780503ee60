/*
 * Wraps typing in a check that can be rolled back. OnKeyDown offers the key to the owner first
 * and, if it is not taken, runs the base edit inside Checked, as OnChar does for characters.
 * Checked compares the text before and after and restores it on a rejection.
 */
#include "platform/controls/InstrumentNameRichEdit.h"

#include "platform/ui/DialogStyles.h"
#include "platform/util/UniqueMessage.h"

void InstrumentNameRichEdit::SetInstrumentText(const std::wstring& text)
{
    // Without a line break the search gives npos, and substr then keeps the whole text.
    const std::wstring line = text.substr(0, text.find_first_of(L"\r\n"));
    SetWindowText(line);
    const int end = static_cast<int>(line.size());
    SetSel(end, end);
}

unsigned InstrumentNameRichEdit::GetEditKeyDownMessage()
{
    static const UniqueMessage message(L"InstrumentNameRichEdit_KeyDown");
    return message.GetId();
}

void InstrumentNameRichEdit::OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags)
{
    if (m_keyOwner && m_keyOwner->GetSafeHwnd() != WndHandle{} && m_keyOwner->SendMessage(GetEditKeyDownMessage(), key, 0) != 0)
        return;
    Checked([&] { EditCtrl::OnKeyDown(key, repeatCount, flags); });
}

void InstrumentNameRichEdit::OnChar(unsigned character, unsigned repeatCount, unsigned flags)
{
    Checked([&] { EditCtrl::OnChar(character, repeatCount, flags); });
}

template <typename Edit>
void InstrumentNameRichEdit::Checked(Edit edit)
{
    const std::wstring before = GetWindowText();
    int start = 0;
    int end = 0;
    GetSel(start, end);
    edit();
    // Unchanged text is not judged, so the caret can still move through a name that is already
    // invalid.
    if (!m_validator || GetWindowText() == before || m_validator->IsNameValid(GetWindowText()))
        return;
    // Must be saved before the old text is put back, and before EN_MAXTEXT, whose receiver may ask
    // for it.
    m_refused = GetWindowText();
    SetWindowText(before);
    SetSel(start, end);
    NotifyParent(EN_CHANGE);
    NotifyParent(EN_MAXTEXT);
}
