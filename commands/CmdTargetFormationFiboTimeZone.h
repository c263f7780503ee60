#pragma once
#include "commands/CmdTargetFormationBase.h"

// Fibonacci time zones: the multiplier and the zones popup.
class CmdTargetFormationFiboTimeZone : public CmdTargetFormationBase {
public:
    static constexpr unsigned kMultiplier = 33498;
    static constexpr unsigned kLevels = 33497;
    static constexpr unsigned kSettingsGroup = 132;

    CmdTargetFormationFiboTimeZone();

private:
    void OnLevelsExecute(NotifyHeader* header, LResult* result);

    DECLARE_MESSAGE_MAP()
};
