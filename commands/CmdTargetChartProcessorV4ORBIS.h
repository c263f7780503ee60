#pragma once
#include "commands/CmdTargetChartProcessor.h"

// Reads the interval popup of group 46 and changes every data request of
// the active chart; nothing when the popup, the kind or the multiplicity
// is missing.
class CmdTargetChartProcessorV4ORBIS : public CmdTargetChartProcessor {
public:
    void OnIntervalExecute() override;
};
