#include "commands/CmdTargetFormationRegressionChannel.h"
