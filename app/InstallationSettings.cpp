/*
 * Loads and saves the installation values as one settings file. Both directions walk the same
 * table of keys and members, so a plain text value cannot be read under one key and written under
 * another. The password stays out of the table because it is encrypted on the way to the file and
 * decrypted on the way back.
 */
#include "app/InstallationSettings.h"

#include "platform/core/Settings.h"
#include "platform/core/SettingsPaths.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

namespace {

// Key and member of every plain text value; the password is handled apart.
struct TextValue {
    const wchar_t* key;
    std::wstring InstallationSettings::*member;
};

// A new text member needs a row here, or Save leaves it out of the file.
const TextValue kTextValues[] = {
    {L"CrashReportServer", &InstallationSettings::crashReportServer},
    {L"CrashReportMailbox", &InstallationSettings::crashReportMailbox},
    {L"PrivacyPolicyAddress", &InstallationSettings::privacyPolicyAddress},
    {L"HelpAddress", &InstallationSettings::helpAddress},
    {L"OrtelanClusterAddress", &InstallationSettings::ortelanClusterAddress},
};

const wchar_t kPasswordKey[] = L"CrashReportPassword";

}  // namespace

std::wstring InstallationSettings::GetPath()
{
    return OPath::Combine(MakeUserAppDataPath({}), kFileName);
}

bool InstallationSettings::Load()
{
    *this = InstallationSettings();
    const std::wstring path = GetPath();
    Settings tree;
    if (!OFiles::FileExists(path) || !tree.LoadFromFile(path, kRootName))
        return false;
    // The const reference picks the reading operator[]; Save assigns through the other one.
    const Settings& root = tree;
    for (const TextValue& value : kTextValues)
        this->*value.member = static_cast<std::wstring>(root[value.key]);
    crashReportPassword = Settings::DecryptValue(static_cast<std::wstring>(root[kPasswordKey]));
    return true;
}

bool InstallationSettings::Save() const
{
    Settings tree;
    for (const TextValue& value : kTextValues)
        tree[value.key] = this->*value.member;
    tree[kPasswordKey] = Settings::CryptValue(crashReportPassword);
    // When the folder cannot be made, no write is tried and the answer is false.
    return OFiles::CreateFolders(OPath::GetFolder(GetPath())) && tree.SaveToFile(GetPath(), kRootName);
}

bool InstallationSettings::CanSendCrashReports() const
{
    return !crashReportServer.empty() && !crashReportMailbox.empty() && !crashReportPassword.empty();
}
