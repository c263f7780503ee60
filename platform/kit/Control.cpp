#include "platform/kit/Control.h"

#include "platform/ui/CmdUI.h"

void Control::ApplyCmdUI(const CmdUI& update)
{
    if (const auto enabled = update.GetEnabled())
        m_enabled = *enabled;
    if (const auto check = update.GetCheck())
        m_checked = *check;
    if (const auto text = update.GetText())
        m_caption = *text;
}
