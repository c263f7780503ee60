/*
 * Routes an update request and, if needed, derives the enabled state from a command lookup.
 */
#include "platform/ui/CmdUI.h"

#include "platform/ui/CmdTarget.h"

bool CmdUI::DoUpdate(CmdTarget& target, bool disableIfNoHandler)
{
    const bool handled = target.OnCmdMsg(m_id, CN_UPDATE_COMMAND_UI, this, nullptr);
    // Tests for no answer; a handler's Enable(false) stands.
    if (disableIfNoHandler && !m_enabled) {
        CmdHandlerInfo info;
        Enable(target.OnCmdMsg(m_id, CN_COMMAND, this, &info));
    }
    return handled;
}
