#pragma once
#include "commands/CmdTargetGeneralProcessor.h"

// Stand-in until the command targets arrive.
class CmdTargetGeneralProcessorV4Orbis : public CmdTargetGeneralProcessor {
};
