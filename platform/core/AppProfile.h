#pragma once
#include <string>

class Settings;

// The application's profile, what the registry keeps on other systems:
// text values by section and key, in "Profile.xml" in the user's folder of
// the product. Each call reads the file; each write saves it at once
// (atomically). UI thread only.
class AppProfile {
public:
    static constexpr wchar_t kFileName[] = L"Profile.xml";

    // `defaultValue` when the file, the section or the key is missing.
    static std::wstring GetProfileString(const std::wstring& section, const std::wstring& key,
                                         const std::wstring& defaultValue = {});
    // False when the file could not be written (logged); the old file stays.
    static bool WriteProfileString(const std::wstring& section, const std::wstring& key, const std::wstring& value);

private:
    static std::wstring FilePath();
    // False when the file is missing or does not read; one that does not
    // read is kept aside and told (SettingsFile::KeepUnreadable).
    static bool Load(Settings& profile);
};
