/*
 * Builds the base module first, then names this object as its argument list's owner.
 */
#include "alerts/AlertModuleEx.h"

AlertModuleEx::AlertModuleEx(AlertModuleSeams seams) : AlertModule(std::move(seams))
{
    GetArgumentsList().SetOwner(this);
}
