#include "commands/CmdTargetFormationAndrewsPitchfork.h"
