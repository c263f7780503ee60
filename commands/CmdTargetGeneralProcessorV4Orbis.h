#pragma once
#include "commands/CmdTargetGeneralProcessor.h"

// This edition's general commands.
class CmdTargetGeneralProcessorV4Orbis : public CmdTargetGeneralProcessor {
public:
    // Enabled, checked while the orders sheet's window is shown.
    void OnUpdateOrdersSheet(CmdUI* ui, const IGeneralCommandHost& host) override;
};
