#include "commands/CmdTargetFormationVerticalHorizontalLine.h"
