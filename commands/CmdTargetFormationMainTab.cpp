#include "commands/CmdTargetFormationMainTab.h"
