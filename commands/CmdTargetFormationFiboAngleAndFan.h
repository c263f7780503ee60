#pragma once
#include "commands/CmdTargetFormationBase.h"

// Fibonacci fans and arcs: their descriptions, the switch's tooltip naming
// whichever of the two is selected.
class CmdTargetFormationFiboAngleAndFan : public CmdTargetFormationBase {
public:
    static constexpr unsigned kDescription = 33564;
    static constexpr unsigned kSettingsGroup = 126;

    CmdTargetFormationFiboAngleAndFan();

private:
    void OnUpdateDescription(CmdUI* ui);

    DECLARE_MESSAGE_MAP()
};
