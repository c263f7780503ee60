/*
 * Finds the default window files of the module kinds and tells whether a user's current copy names
 * a template. One table holds the folder, both file names and the root node of each kind, and both
 * public lookups go through it, so a new kind needs only a new row.
 */
#include "platform/core/ModuleDefaultFiles.h"

#include "platform/core/Settings.h"
#include "platform/core/SettingsPaths.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

namespace {

// rootNode is the node the file must load with.
struct ModuleDefaultFile {
    int kind;
    const wchar_t* folder;
    const wchar_t* currentFile;
    const wchar_t* baseFile;
    const wchar_t* rootNode;
};

// The names are read by the modules themselves; their spelling, including
// the case of "Default", is fixed.
const ModuleDefaultFile kModuleDefaultFiles[] = {
    {1, L"Arkusz zlecen", L"current_Default.v4sOS", L"base_Default.v4sOS", L"OrdersSheetObject"},
    {2, L"Charts", L"current_default.v4sC", L"base_default.v4sC", L"Charts"},
    {4, L"Details", L"current_default.v4sD", L"base_default.v4sD", L"DetailsObject"},
    {5, L"Offers", L"current_default.v4sO", L"base_default.v4sO", L"OffersObject"},
    {6, L"Tables", L"current_default.v4sTab", L"base_default.v4sTab", L"Tables"},
    {7, L"TransactionList", L"current_Default.v4sTL", L"base_Default.v4sTL", L"TransListObject"},
    {8, L"TransactionsMonitor", L"current_default.v4sTM", L"base_default.v4sTM",
     L"TransactionsMonitorGeneralSettings"},
};

const ModuleDefaultFile* FindModuleDefaultFile(int kind)
{
    for (const ModuleDefaultFile& file : kModuleDefaultFiles) {
        if (file.kind == kind)
            return &file;
    }
    return nullptr;
}

}  // namespace

std::wstring GetModuleDefaultFilePath(int kind, bool current)
{
    const ModuleDefaultFile* file = FindModuleDefaultFile(kind);
    if (!file)
        return {};
    // Kind 2 gives current_default.v4sC in the user's Charts folder, or base_default.v4sC in the
    // installed one.
    if (current)
        return OPath::Combine(MakeUserAppDataPath(file->folder), file->currentFile);
    return OPath::Combine(MakeInstallSettingsPath(file->folder), file->baseFile);
}

bool ReadTemplateObjectFlag(int kind, bool& flag)
{
    // Cleared first, so that a false return never leaves the caller's earlier value behind.
    flag = false;
    const ModuleDefaultFile* file = FindModuleDefaultFile(kind);
    if (!file)
        return false;
    const std::wstring path = GetModuleDefaultFilePath(kind, true);
    Settings tree;
    if (!OFiles::FileExists(path) || !tree.LoadFromFile(path, file->rootNode))
        return false;
    const Settings& root = tree;
    // Only the presence of text counts here; whether the template it names exists is not tested.
    flag = !static_cast<std::wstring>(root[L"TemplateObjectNodePath"]).empty();
    return true;
}

std::wstring GetCurrentGlobalsFilePath()
{
    return OPath::Combine(MakeUserAppDataPath(OPath::GetProductName()), L"current_globals.xml");
}
