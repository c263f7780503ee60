#pragma once
#include "commands/CmdTargetFormationBase.h"

// The line at an angle: its angle.
class CmdTargetFormationAngleLine : public CmdTargetFormationBase {
public:
    static constexpr unsigned kAngle = 33664;
    static constexpr unsigned kSettingsGroup = 110;

    CmdTargetFormationAngleLine();

    DECLARE_MESSAGE_MAP()
};
