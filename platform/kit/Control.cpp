/*
 * Takes over enabled state, check and text only where the update carries a value that differs from
 * the current one. Values it leaves out stay as they are.
 */
#include "platform/kit/Control.h"

#include "platform/ui/CmdUI.h"

bool Control::ApplyCmdUI(const CmdUI& update)
{
    bool changed = false;
    if (const auto enabled = update.GetEnabled(); enabled && *enabled != m_enabled) {
        m_enabled = *enabled;
        changed = true;
    }
    if (const auto check = update.GetCheck(); check && *check != m_checked) {
        m_checked = *check;
        changed = true;
    }
    if (const auto text = update.GetText(); text && *text != m_caption) {
        m_caption = *text;
        changed = true;
    }
    return changed;
}
