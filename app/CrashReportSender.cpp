/*
 * Mails stored crash reports on a background thread and deletes each one once it is sent. Start
 * loads the settings and launches the thread, whose Execute passes them to SendPendingReports
 * together with a stop check. That function parses the server text, lists the reports and sends
 * them one by one through a single MailSender. Whatever is not sent stays in the folder and is
 * found again at the next start.
 */
#include "app/CrashReportSender.h"

#include "app/CrashHandlerBase.h"
#include "platform/core/SettingsPaths.h"
#include "platform/crash/CrashReporter.h"
#include "platform/net/MailSender.h"
#include "platform/threading/Log.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

const wchar_t kLogSource[] = L"Valmoro 4";
constexpr int kImplicitTlsPort = 465;
constexpr std::size_t kMaxReportBytes = 1u << 20;
// The leading newline ties the match to the start of a line, so "Subject: " inside other text is
// not taken.
const std::string kSubjectLine = "\nSubject: ";

struct SmtpServer {
    std::wstring host;
    int port = 0;
};

// "host", "host:port" or "[IPv6 address]:port"; port 0 when none or unreadable
// (the send then fails on the name and says so).
SmtpServer ParseServer(const std::wstring& text) {
    SmtpServer server{text, 0};
    std::wstring portText;
    // "[::1]:465" gives host "::1" and port text "465". Without the closing bracket, everything
    // after the opening one becomes the host.
    if (text.starts_with(L'[')) {
        const std::size_t close = text.find(L']');
        server.host = text.substr(1, close == std::wstring::npos ? std::wstring::npos : close - 1);
        if (close != std::wstring::npos && close + 1 < text.size() && text[close + 1] == L':')
            portText = text.substr(close + 2);
    } else if (const std::size_t colon = text.find(L':');
               colon != std::wstring::npos && text.find(L':', colon + 1) == std::wstring::npos) {
        // Reached only with exactly one colon: "smtp:587" splits into "smtp" and "587", while a
        // bare IPv6 address such as "::1" stays whole as the host.
        server.host = text.substr(0, colon);
        portText = text.substr(colon + 1);
    }
    // At most five digits and nothing else, so std::stoi can neither throw nor overflow.
    if (!portText.empty() && portText.size() <= 5 &&
        std::all_of(portText.begin(), portText.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
        server.port = std::stoi(portText);
    return server;
}

std::vector<std::filesystem::path> ReportsOldestFirst(const std::wstring& folder) {
    std::vector<std::filesystem::path> reports;
    std::error_code ec;
    // With the error code, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(OPath::ToFsPath(folder), ec)) {
        if (entry.is_regular_file(ec) && CrashReporter::IsReportFileName(OPath::FromFsPath(entry.path().filename())))
            reports.push_back(entry.path());
    }
    // The names begin with the UTC date and time.
    std::sort(reports.begin(), reports.end());
    return reports;
}

std::wstring ReportSubject(const std::string& report, const std::wstring& fileName) {
    const std::size_t at = report.find(kSubjectLine);
    if (at == std::string::npos)
        return fileName;
    const std::size_t begin = at + kSubjectLine.size();
    // If no newline follows, find returns npos and the huge count makes substr take the rest of
    // the report.
    return TextHelper::FromUtf8(report.substr(begin, report.find('\n', begin) - begin));
}

}   // namespace

CrashReportSender::CrashReportSender() : OThread(L"CrashReportSender") {}

// Stops the thread here, while m_settings, which Execute reads, still exists.
CrashReportSender::~CrashReportSender() {
    Stop();
}

bool CrashReportSender::Start() {
    // Loaded before the thread is launched, so Execute sees finished settings.
    if (!m_settings.Load() || !m_settings.CanSendCrashReports())
        return false;
    if (!Run())
        return false;
    ResumeThread();
    return true;
}

void CrashReportSender::Execute() {
    SendPendingReports(m_settings, [this] { return IsStopping(); });
}

std::size_t CrashReportSender::SendPendingReports(const InstallationSettings& settings,
                                                  const std::function<bool()>& stopRequested) {
    if (!settings.CanSendCrashReports())
        return 0;
    const SmtpServer server = ParseServer(settings.crashReportServer);
    MailSender sender;
    // No STARTTLS flag is needed: with a login the sender always switches to
    // TLS before it, unless the connection is TLS from the start.
    sender.SetupSender(server.host, settings.crashReportMailbox, settings.crashReportPassword, server.port,
                       server.port == kImplicitTlsPort, false);

    std::size_t sent = 0;
    for (const auto& path : ReportsOldestFirst(MakeUserAppDataPath(CrashHandlerBase::kReportFolderName))) {
        if (stopRequested && stopRequested())
            break;
        const std::wstring file = OPath::FromFsPath(path);
        std::string report;
        if (!OFiles::ReadFile(file, report, kMaxReportBytes)) {
            Log::WriteError(L"Nie można odczytać raportu błędu " + file, kLogSource,
                            L"CrashReportSender::SendPendingReports", __LINE__);
            // An unreadable report is left in place and must not block the later ones; a failed
            // send, by contrast, ends the loop.
            continue;
        }
        const std::wstring fileName = OPath::FromFsPath(path.filename());
        if (!sender.SendEmail(settings.crashReportMailbox, ReportSubject(report, fileName),
                              TextHelper::FromUtf8(report))) {
            Log::WriteError(L"Nie udało się wysłać raportu błędu " + fileName + L": " + sender.GetLastError(),
                            kLogSource, L"CrashReportSender::SendPendingReports", __LINE__);
            break;
        }
        // Deleted only after a successful send, so a stop or failure before this point loses no
        // report.
        OFiles::DeleteFile(file);
        ++sent;
    }
    return sent;
}
