#include "commands/CmdTargetFormationCycleLines.h"
