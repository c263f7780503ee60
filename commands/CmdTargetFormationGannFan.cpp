#include "commands/CmdTargetFormationGannFan.h"
