/*
 * Keeps no state: each update asks the host again whether the sheet window is visible.
 */
#include "commands/CmdTargetGeneralProcessorV4Orbis.h"

#include "commands/IGeneralCommandHost.h"
#include "platform/ui/CmdUI.h"

void CmdTargetGeneralProcessorV4Orbis::OnUpdateOrdersSheet(CmdUI* ui, const IGeneralCommandHost& host)
{
    ui->Enable(true);
    ui->SetCheck(host.IsSheetWindowVisible() ? 1 : 0);
}
