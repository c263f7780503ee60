/*
 * Loads and saves a settings group's tree, choosing between the user's current file and the
 * factory defaults file. Subclasses supply the path, where empty means no usable file, and the
 * root name used for both loading and saving. LoadCurrentSettingsNode falls back on
 * LoadFabricSettingsNode when the current file is missing or unreadable.
 */
#include "platform/core/GeneralSettingsGroupManagerBase.h"

#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsFile.h"
#include "platform/core/SettingsPaths.h"
#include "platform/threading/Log.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

namespace {

const wchar_t kLogSource[] = L"Valmoro 4";

}  // namespace

bool GeneralSettingsGroupManagerBase::SaveGroup(const Settings& node)
{
    const std::wstring path = GetSettingsFilePath(true);
    // The empty path is tested first, so no folder is derived from it.
    if (path.empty() || !OFiles::CreateFolders(OPath::GetFolder(path))) {
        Log::WriteError(L"Brak folderu dla pliku ustawień grupy " + GetRootName(), kLogSource,
                        L"GeneralSettingsGroupManagerBase::SaveGroup", __LINE__);
        return false;
    }
    return node.SaveToFile(path, GetRootName());
}

std::shared_ptr<Settings> GeneralSettingsGroupManagerBase::LoadFabricSettingsNode() const
{
    // The node is returned whether or not anything was loaded into it, so callers of this version
    // need no null check.
    auto node = std::make_shared<Settings>();
    const std::wstring path = GetSettingsFilePath(false);
    if (!path.empty() && OFiles::FileExists(path))
        node->LoadFromFile(path, GetRootName());
    return node;
}

std::shared_ptr<Settings> GeneralSettingsGroupManagerBase::LoadCurrentSettingsNode() const
{
    const std::wstring path = GetSettingsFilePath(true);
    if (!path.empty() && OFiles::FileExists(path)) {
        // The node belongs to this attempt alone: whatever a failed read left in it is dropped,
        // not mixed with the defaults.
        auto node = std::make_shared<Settings>();
        std::wstring error;
        if (SettingsFile::Read(*node, path, GetRootName(), error))
            return node;
        SettingsFile::KeepUnreadable(path, error, L"obowiązują ustawienia domyślne");
    }
    return LoadFabricSettingsNode();
}

std::wstring GeneralSettingsGroupManagerBase::GenerateSettingsFilePath(const std::wstring& productName, bool current,
                                                                       const std::wstring& currentFileName,
                                                                       const std::wstring& fabricFileName)
{
    const std::wstring& fileName = current ? currentFileName : fabricFileName;
    // Only the file name picked above is checked, so an unusable name for the other file does not
    // affect this call.
    if (productName.empty() || !OPath::IsSafePathComponent(fileName))
        return {};
    const std::wstring folder = current ? MakeUserAppDataPath(productName) : MakeInstallSettingsPath(productName);
    // An empty folder is passed on as an empty path, which the load and save methods above take as
    // no file.
    return folder.empty() ? std::wstring() : OPath::Combine(folder, fileName);
}
