#include "commands/CmdTargetFormationShape.h"
