#pragma once
#include "platform/ui/CmdTarget.h"

// The ribbon command target of the files generator; it looks its consumer up in every
// handler. Stand-in until the module command targets arrive.
class CmdTargetFilesGenerator : public CmdTarget {
};
