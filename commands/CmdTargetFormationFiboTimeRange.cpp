#include "commands/CmdTargetFormationFiboTimeRange.h"
