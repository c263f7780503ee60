#pragma once
#include "commands/CmdTargetFormationBase.h"

// Cycle lines: the cycle length in records.
class CmdTargetFormationCycleLines : public CmdTargetFormationBase {
public:
    static constexpr unsigned kLength = 33503;
    static constexpr unsigned kSettingsGroup = 154;

    CmdTargetFormationCycleLines();

    DECLARE_MESSAGE_MAP()
};
