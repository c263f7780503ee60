/*
 * Checks a folder name by attempting the rename, so asking has effects.
 */
#include "ribbon/OFLRibbonEditScriptFolderNameValidator.h"

#include "platform/modules/formula/OFLFasade.h"

bool OFLRibbonEditScriptFolderNameValidator::IsValid(const std::wstring& text)
{
    return OFLFasade::Instance().RenameSelectedFolder(text);
}
