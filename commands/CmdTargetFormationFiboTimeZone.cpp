#include "commands/CmdTargetFormationFiboTimeZone.h"
