#pragma once
#include "platform/ui/CmdTarget.h"

// The ribbon command target of details windows; it looks its consumer up in every
// handler. Stand-in until the module command targets arrive.
class CmdTargetDetails : public CmdTarget {
};
