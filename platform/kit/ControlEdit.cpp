/*
 * Splits a command update in two: enabled and check state go to Control, the text to the edit's
 * own string.
 */
#include "platform/kit/ControlEdit.h"

#include "platform/ui/CmdUI.h"

bool ControlEdit::ApplyCmdUI(const CmdUI& update)
{
    CmdUI withoutText(update.GetID());
    if (const auto enabled = update.GetEnabled())
        withoutText.Enable(*enabled);
    if (const auto check = update.GetCheck())
        withoutText.SetCheck(*check);
    bool changed = Control::ApplyCmdUI(withoutText);
    // Text equal to the current one does not count as a change, so the result stays as Control
    // reported it.
    if (const auto text = update.GetText(); text && *text != m_editText) {
        m_editText = *text;
        changed = true;
    }
    return changed;
}
