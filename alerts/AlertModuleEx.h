#pragma once
#include "alerts/AlertModule.h"

// The alerts module as this edition makes it: its argument registry drops the
// links of arguments it lets go in the module's alert list.
class AlertModuleEx : public AlertModule {
public:
    explicit AlertModuleEx(AlertModuleSeams seams = {});
};
