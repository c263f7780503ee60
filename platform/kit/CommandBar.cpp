#include "platform/kit/CommandBar.h"

void CommandBar::OnUpdateCmdUI(CmdTarget& target) { m_controls.UpdateCommandUI(target); }
