#pragma once
#include "platform/ui/CmdTarget.h"

// The ribbon command target of quote tables; it looks its consumer up in every
// handler. Stand-in until the module command targets arrive.
class CmdTargetTable : public CmdTarget {
};
