#include "commands/CmdTargetFormationFibo.h"
