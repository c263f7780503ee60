#pragma once
#include "commands/CmdTargetBase.h"

// Drawing-tool commands; see FormationCmdTargetsCollection.
class CmdTargetFormationFiboTimeZone : public CmdTargetBase {};
