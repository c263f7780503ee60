#include "platform/kit/Control.h"

#include "platform/ui/CmdUI.h"

bool Control::ApplyCmdUI(const CmdUI& update)
{
    bool changed = false;
    const auto take = [&changed](auto& state, const auto& value) {
        if (value && state != *value) {
            state = *value;
            changed = true;
        }
    };
    take(m_enabled, update.GetEnabled());
    take(m_checked, update.GetCheck());
    take(m_caption, update.GetText());
    return changed;
}
