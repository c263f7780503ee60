/*
 * Joins a base folder, a manager name and a node name into settings paths. SubFolderOf turns a
 * refused name into an empty folder, and the helpers after it answer false for an empty folder, so
 * a refusal passes through the whole chain. The functions with a `path` parameter assign it only
 * on success, so a caller's earlier value survives a failure.
 */
#include "platform/core/SettingsPaths.h"

#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

namespace {

const wchar_t kSettingsFileEnding[] = L".settings.xml";

std::wstring SubFolderOf(const std::wstring& folder, const std::wstring& subFolder)
{
    // An empty name means the folder itself and is no refusal; callers that need a real name have
    // to test for it beforehand.
    if (subFolder.empty())
        return folder;
    if (folder.empty() || !OPath::IsSafePathComponent(subFolder))
        return {};
    return OPath::Combine(folder, subFolder);
}

bool CreatedFolder(const std::wstring& folder, std::wstring& path)
{
    // The test for empty comes first, so a refused sub-folder name never reaches CreateFolders.
    if (folder.empty() || !OFiles::CreateFolders(folder))
        return false;
    path = folder;
    return true;
}

bool SettingsFileIn(const std::wstring& folder, const std::wstring& nodeName, std::wstring& path)
{
    // The ending goes into the check as well, because the component that reaches the disk is the
    // name with its ending: "Styles" becomes "Styles.settings.xml".
    if (folder.empty() || !OPath::IsSafePathComponent(nodeName, kSettingsFileEnding))
        return false;
    path = OPath::Combine(folder, nodeName + kSettingsFileEnding);
    return true;
}

bool ExistingSettingsFileIn(const std::wstring& folder, const std::wstring& nodeName, std::wstring& path)
{
    // A local path, so that `path` stays untouched when the name is fine but the file is not
    // there.
    std::wstring file;
    if (!SettingsFileIn(folder, nodeName, file) || !OFiles::FileExists(file))
        return false;
    path = file;
    return true;
}

}  // namespace

std::wstring GetInstallSettingsFolderName()
{
    return L"InstallSettings";
}

std::wstring MakeUserAppDataPath(const std::wstring& subFolder)
{
    return SubFolderOf(OPath::GetProductAppDataFolder(false), subFolder);
}

std::wstring MakeInstallSettingsPath(const std::wstring& subFolder)
{
    return SubFolderOf(OPath::Combine(OPath::GetProgramFolder(), GetInstallSettingsFolderName()), subFolder);
}

bool GetUserSettingsFolderPath(const std::wstring& subFolder, std::wstring& path)
{
    return CreatedFolder(MakeUserAppDataPath(subFolder), path);
}

bool GetInstallSettingsFolderPath(const std::wstring& subFolder, std::wstring& path)
{
    return CreatedFolder(MakeInstallSettingsPath(subFolder), path);
}

bool GetUserSettingsFilePath(const std::wstring& managerName, const std::wstring& nodeName, bool create,
                             std::wstring& path)
{
    // Without this test SubFolderOf would answer the product folder itself, and node files would
    // lie there outside any manager's folder.
    if (managerName.empty())
        return false;
    const std::wstring folder = SubFolderOf(OPath::GetProductAppDataFolder(true), managerName);
    if (!create)
        return ExistingSettingsFileIn(folder, nodeName, path);
    std::wstring file;
    // The node name is checked before the folders are made, so a refused name does not leave a new
    // manager folder behind.
    if (!SettingsFileIn(folder, nodeName, file) || !OFiles::CreateFolders(folder))
        return false;
    path = file;
    return true;
}

bool GetInstallSettingsFilePath(const std::wstring& managerName, const std::wstring& nodeName, std::wstring& path)
{
    if (managerName.empty())
        return false;
    return ExistingSettingsFileIn(MakeInstallSettingsPath(managerName), nodeName, path);
}
