#pragma once
#include "commands/CmdTargetFormationBase.h"

// The Fibonacci time range: its descriptions and the levels popup.
class CmdTargetFormationFiboTimeRange : public CmdTargetFormationBase {
public:
    static constexpr unsigned kDescription = 33557;
    static constexpr unsigned kLevels = 33555;
    static constexpr unsigned kSettingsGroup = 281;

    CmdTargetFormationFiboTimeRange();

private:
    void OnLevelsExecute(NotifyHeader* header, LResult* result);

    DECLARE_MESSAGE_MAP()
};
