#include "platform/kit/ControlEdit.h"

#include "platform/ui/CmdUI.h"

void ControlEdit::ApplyCmdUI(const CmdUI& update)
{
    CmdUI withoutText(update.GetID());
    if (const auto enabled = update.GetEnabled())
        withoutText.Enable(*enabled);
    if (const auto check = update.GetCheck())
        withoutText.SetCheck(*check);
    Control::ApplyCmdUI(withoutText);
    if (const auto text = update.GetText())
        m_editText = *text;
}
