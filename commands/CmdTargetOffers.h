#pragma once
#include "platform/ui/CmdTarget.h"

// The ribbon command target of offers windows; it looks its consumer up in every
// handler. Stand-in until the module command targets arrive.
class CmdTargetOffers : public CmdTarget {
};
