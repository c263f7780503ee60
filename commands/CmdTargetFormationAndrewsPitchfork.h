#pragma once
#include "commands/CmdTargetFormationBase.h"

// Andrew's pitchfork: the connector to its label.
class CmdTargetFormationAndrewsPitchfork : public CmdTargetFormationBase {
public:
    static constexpr unsigned kConnector = 33479;

    CmdTargetFormationAndrewsPitchfork();

    DECLARE_MESSAGE_MAP()
};
