/*
 * Declares the fill button's id and the command target that answers it.
 */
#pragma once
#include "commands/CmdTargetFormationBase.h"

// Shapes: their fill.
class CmdTargetFormationShape : public CmdTargetFormationBase {
public:
    static constexpr unsigned kFill = 33616;

    CmdTargetFormationShape();

    DECLARE_MESSAGE_MAP()
};
