/*
 * Installs the crash reporter for the program and registers this object as the handler, then
 * undoes both on removal or destruction. The user and code texts enter the report subject, which
 * is built during InstallHandler, so SetUserAndCode has to come first.
 */
#include "app/CrashHandlerBase.h"

#include "platform/core/SettingsPaths.h"
#include "platform/crash/CrashReporter.h"
#include "platform/crash/SetCrashReportHandler.h"
#include "platform/threading/Log.h"
#include "platform/util/OPath.h"

#include "app/AppVersion.h"

namespace {

const wchar_t kLogSource[] = L"Valmoro 4";
const wchar_t kFunction[] = L"CrashHandlerBase::InstallHandler";

}  // namespace

// Demands an exact match; InstallHandler refuses to go on with any other library version.
bool IsCrashReportLibraryVersionOk()
{
    return CrashReporter::GetVersion() == CrashReporter::kVersion;
}

CrashHandlerBase::~CrashHandlerBase()
{
    UninstallHandler();
}

void CrashHandlerBase::InstallToCurrentThread()
{
    CrashReporter::InstallToCurrentThread();
}

void CrashHandlerBase::UninstallFromCurrentThread()
{
    CrashReporter::UninstallFromCurrentThread();
}

void CrashHandlerBase::SetUserAndCode(const std::wstring& user, const std::wstring& code)
{
    m_user = user;
    m_code = code;
}

std::wstring CrashHandlerBase::MakeReportSubject() const
{
    const std::wstring& product = OPath::GetProductName();
    if (m_user.empty())
        return product + L".h Raport błędu";
    return L"Raport " + product + L" " + kAppVersionText + L" | user:" + m_user + L" | code:" + m_code;
}

bool CrashHandlerBase::InstallHandler(const std::wstring& versionText)
{
    if (!IsCrashReportLibraryVersionOk()) {
        Log::WriteError(L"Nie zainstalowano CrashReport-era z powodu złej wersji dll-ki", kLogSource, kFunction,
                        __LINE__);
        return false;
    }
    const std::wstring folder = MakeUserAppDataPath(kReportFolderName);
    CrashReporter::Setup setup{folder, OPath::GetProductName(), versionText, MakeReportSubject()};
    if (!CrashReporter::Install(setup)) {
        Log::WriteError(L"Nie udało się zainstalować CrashReport-era z powodu: " + CrashReporter::GetLastErrorText(),
                        kLogSource, kFunction, __LINE__);
        return false;
    }
    // Runs only after a successful install, with kMaxReports (20) as the limit.
    CrashReporter::LimitReports(folder, kMaxReports);
    SetCrashReportHandler(this);
    // Set last, so a failed install leaves it false and UninstallHandler does nothing.
    m_installed = true;
    return true;
}

void CrashHandlerBase::UninstallHandler()
{
    if (!m_installed)
        return;
    CrashReporter::Uninstall();
    // Another handler may have registered since; its registration must stay. Clearing our own
    // keeps the global pointer from outliving this object.
    if (GetCrashReportHandler() == this)
        SetCrashReportHandler(nullptr);
    m_installed = false;
}
