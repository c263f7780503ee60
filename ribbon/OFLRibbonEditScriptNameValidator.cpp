/*
 * Checks a script name by attempting the rename, so asking has effects.
 */
#include "ribbon/OFLRibbonEditScriptNameValidator.h"

#include "platform/modules/formula/OFLFasade.h"

bool OFLRibbonEditScriptNameValidator::IsValid(const std::wstring& text)
{
    return OFLFasade::Instance().RenameActiveScript(text);
}
