#pragma once
#include "commands/CmdTargetFormationBase.h"

// The Gann fan: its lines' descriptions and the lines popup.
class CmdTargetFormationGannFan : public CmdTargetFormationBase {
public:
    static constexpr unsigned kDescription = 33568;
    static constexpr unsigned kLevels = 33566;
    static constexpr unsigned kSettingsGroup = 136;

    CmdTargetFormationGannFan();

private:
    void OnLevelsExecute(NotifyHeader* header, LResult* result);

    DECLARE_MESSAGE_MAP()
};
