/*
 * Default for editions without an external program: the control stays disabled.
 */
#include "commands/CmdTargetGeneralProcessor.h"

#include "platform/ui/CmdUI.h"

void CmdTargetGeneralProcessor::OnUpdateRunExternalProgram(CmdUI* ui) { ui->Enable(false); }
