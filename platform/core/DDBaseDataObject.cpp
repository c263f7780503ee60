/*
 * Builds the alert argument of a drag from its parts, replacing the one held before.
 */
#include "platform/core/DDBaseDataObject.h"

void DDBaseDataObject::SetupAlertArg(const std::wstring& moduleName, unsigned id, const std::wstring& name,
                                     const std::wstring& description)
{
    m_argument = AlertExprArgDesc(moduleName, id, name, description);
}
