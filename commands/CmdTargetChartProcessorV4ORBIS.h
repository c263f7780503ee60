#pragma once
#include "commands/CmdTargetChartProcessor.h"

// Stand-in until the command targets arrive.
class CmdTargetChartProcessorV4ORBIS : public CmdTargetChartProcessor {
};
