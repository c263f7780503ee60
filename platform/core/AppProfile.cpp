#include "platform/core/AppProfile.h"

#include "platform/core/Settings.h"
#include "platform/util/OPath.h"

#include <utility>

namespace {
constexpr wchar_t kRoot[] = L"Profile";
} // namespace

std::wstring AppProfile::FilePath()
{
    return OPath::Combine(OPath::GetProductAppDataFolder(), kFileName);
}

std::wstring AppProfile::GetProfileString(const std::wstring& section, const std::wstring& key,
                                          const std::wstring& defaultValue)
{
    Settings profile;
    if (!profile.LoadFromFile(FilePath(), kRoot))
        return defaultValue;
    const Settings& value = std::as_const(profile)[section][key];
    return value.IsValid() && value.HasValue() ? static_cast<std::wstring>(value) : defaultValue;
}

bool AppProfile::WriteProfileString(const std::wstring& section, const std::wstring& key, const std::wstring& value)
{
    // An unreadable profile (logged when read) is replaced by one that
    // holds this value.
    Settings profile;
    profile.LoadFromFile(FilePath(), kRoot);
    profile[section][key] = value;
    return profile.SaveToFile(FilePath(), kRoot);
}
