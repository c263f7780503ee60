#pragma once
#include <string>

// Values of the installation that the program has no defaults for: where
// crash reports are sent, the help page, the data server cluster. Kept in
// "InstallationSettings.xml" (root "Installation") in the user's folder of
// the product; the mailbox password is stored encrypted with the user's key.
class InstallationSettings {
public:
    static constexpr wchar_t kFileName[] = L"InstallationSettings.xml";
    static constexpr wchar_t kRootName[] = L"Installation";

    std::wstring crashReportServer;     // "CrashReportServer"
    std::wstring crashReportMailbox;    // "CrashReportMailbox"
    std::wstring crashReportPassword;   // "CrashReportPassword", clear text in memory only
    std::wstring privacyPolicyAddress;  // "PrivacyPolicyAddress"
    std::wstring helpAddress;           // "HelpAddress"
    std::wstring ortelanClusterAddress; // "OrtelanClusterAddress"

    static std::wstring GetPath();
    // False, every value empty, when the file is missing or unreadable.
    bool Load();
    bool Save() const;
    // Reports are e-mailed only when server, mailbox and password are set.
    bool CanSendCrashReports() const;
};
