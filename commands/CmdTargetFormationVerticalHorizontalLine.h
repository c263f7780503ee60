#pragma once
#include "commands/CmdTargetFormationBase.h"

// Vertical and horizontal lines: whether their value shows.
class CmdTargetFormationVerticalHorizontalLine : public CmdTargetFormationBase {
public:
    static constexpr unsigned kShowValue = 33615;

    CmdTargetFormationVerticalHorizontalLine();

    DECLARE_MESSAGE_MAP()
};
