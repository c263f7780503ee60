#pragma once
#include "commands/CmdTargetFormationBase.h"

// Fibonacci retracements and projections: their descriptions and the levels popup.
class CmdTargetFormationFibo : public CmdTargetFormationBase {
public:
    static constexpr unsigned kPercent = 33559;
    static constexpr unsigned kValues = 33560;
    static constexpr unsigned kLevels = 33495;
    static constexpr unsigned kSettingsGroup = 267;

    CmdTargetFormationFibo();

private:
    void OnLevelsExecute(NotifyHeader* header, LResult* result);

    DECLARE_MESSAGE_MAP()
};
