/*
 * Loads the product's version file and copies two values out of it.
 */
#include "app/ReadNewsInfo.h"

#include "platform/core/Settings.h"
#include "platform/core/SettingsPaths.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

bool ReadNewsInfo(std::wstring& programFile, std::wstring& versionText)
{
    const std::wstring folder = MakeInstallSettingsPath(OPath::GetProductName());
    if (folder.empty())
        return false;
    const std::wstring path = OPath::Combine(folder, L"VersionInfo.xml");
    Settings info;
    // Both checks come before the first assignment, which is what leaves the caller's strings
    // untouched on failure. The existence test runs first, so a missing file is never loaded.
    if (!OFiles::FileExists(path) || !info.LoadFromFile(path, L"Info"))
        return false;
    const Settings& root = info;
    programFile = static_cast<std::wstring>(root[L"AppNewsFileName"]);
    versionText = static_cast<std::wstring>(root[L"AppNewsVersionId"]);
    return true;
}
