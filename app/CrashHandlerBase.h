#pragma once
#include "platform/crash/ICrashReportHandler.h"

#include <string>

// The program's crash handler: reports of fatal signals go to "CrashReports"
// in the user's folder of the product. The user and code texts, when set,
// name the report.
class CrashHandlerBase : public ICrashReportHandler {
public:
    static constexpr wchar_t kReportFolderName[] = L"CrashReports";
    static constexpr std::size_t kMaxReports = 20;

    ~CrashHandlerBase() override;

    void InstallToCurrentThread() override;
    void UninstallFromCurrentThread() override;

    void SetUserAndCode(const std::wstring& user, const std::wstring& code);
    // Installs the reporter with the version text and registers this handler
    // for new threads. False (logged) when the reporter library does not
    // match or the install failed.
    bool InstallHandler(const std::wstring& versionText);
    // Removes the reporter and the registration, when this handler made them.
    void UninstallHandler();

    // "Raport <product> <version> | user:<user> | code:<code>" with a user,
    // else "<product>.h Raport błędu".
    std::wstring MakeReportSubject() const;

private:
    std::wstring m_user;
    std::wstring m_code;
    bool m_installed = false;
};

bool IsCrashReportLibraryVersionOk();
