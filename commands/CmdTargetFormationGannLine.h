#pragma once
#include "commands/CmdTargetFormationBase.h"

// The Gann line and grid: the increment.
class CmdTargetFormationGannLine : public CmdTargetFormationBase {
public:
    static constexpr unsigned kIncrement = 33501;
    static constexpr unsigned kSettingsGroup = 152;

    CmdTargetFormationGannLine();

    DECLARE_MESSAGE_MAP()
};
