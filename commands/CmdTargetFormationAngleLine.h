#pragma once
#include "commands/CmdTargetBase.h"

// Drawing-tool commands; see FormationCmdTargetsCollection.
class CmdTargetFormationAngleLine : public CmdTargetBase {};
