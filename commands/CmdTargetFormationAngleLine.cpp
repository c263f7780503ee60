#include "commands/CmdTargetFormationAngleLine.h"
