/*
 * Converts a version 0 node once, then stamps version 1 so that 5999 ms, now 5, is not divided
 * again.
 */
#include "alerts/AlertsGeneralSettingsNodeValidator_ver1.h"

#include "platform/core/Settings.h"

bool AlertsGeneralSettingsNodeValidator_ver1::Validate(Settings& node)
{
    if (node.Version() != 0)
        return false;
    node[L"windowTime"] = static_cast<int>(node[L"windowTime"]) / 1000;
    node.Version(GetVersion());
    return true;
}
