#include "commands/CmdTargetFormationCommon.h"
