#include "commands/CmdTargetFormationFiboAngleAndFan.h"
