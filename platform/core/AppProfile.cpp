/*
 * Reads and writes single text values in a settings file without any cache. Each call fills a
 * fresh Settings tree through Load; a write then changes one value in that tree and saves the
 * whole of it.
 */
#include "platform/core/AppProfile.h"

#include "platform/core/Settings.h"
#include "platform/core/SettingsFile.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include <utility>

namespace {
constexpr wchar_t kRoot[] = L"Profile";
} // namespace

std::wstring AppProfile::FilePath()
{
    return OPath::Combine(OPath::GetProductAppDataFolder(), kFileName);
}

bool AppProfile::Load(Settings& profile)
{
    const std::wstring path = FilePath();
    std::wstring error;
    if (SettingsFile::Read(profile, path, kRoot, error))
        return true;
    // A missing file just answers false; only one that exists and still fails to read is kept
    // aside.
    if (OFiles::FileExists(path))
        SettingsFile::KeepUnreadable(path, error, L"obowiązują wartości domyślne");
    return false;
}

std::wstring AppProfile::GetProfileString(const std::wstring& section, const std::wstring& key,
                                          const std::wstring& defaultValue)
{
    Settings profile;
    if (!Load(profile))
        return defaultValue;
    // The const lookup may give an invalid node when the section or key is absent, hence the
    // IsValid test before the conversion.
    const Settings& value = std::as_const(profile)[section][key];
    return value.IsValid() && value.HasValue() ? static_cast<std::wstring>(value) : defaultValue;
}

bool AppProfile::WriteProfileString(const std::wstring& section, const std::wstring& key, const std::wstring& value)
{
    // An unreadable profile (kept aside when read) is replaced by one that
    // holds this value.
    Settings profile;
    // Loading first keeps the other sections and keys, because the save below writes the whole
    // tree.
    Load(profile);
    profile[section][key] = value;
    return profile.SaveToFile(FilePath(), kRoot);
}
