#include "commands/CmdTargetFormationGannLine.h"
