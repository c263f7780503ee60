#pragma once
#include "platform/ui/CmdTarget.h"

// The ribbon command target of transactions monitors; it looks its consumer up in every
// handler. Stand-in until the module command targets arrive.
class CmdTargetTransactionsMonitor : public CmdTarget {
};
