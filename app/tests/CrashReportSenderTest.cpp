/*
 * Checks that stored crash reports are mailed, oldest first, and deleted only once sent. Each test
 * writes report files under a temporary root, points the settings at a local SMTP sink or at a
 * closed port, and then looks at the received mails, the remaining files and the log. Most tests
 * call SendPendingReports() directly; the last one goes through Start() and Stop(), which use the
 * saved settings and a separate thread.
 */
#include "app/CrashHandlerBase.h"
#include "app/CrashReportSender.h"
#include "platform/core/SettingsPaths.h"
#include "platform/net/MailSender.h"
#include "platform/net/testing/ClosedLoopbackPort.h"
#include "platform/net/testing/ReceivedMail.h"
#include "platform/net/testing/SmtpSink.h"
#include "platform/threading/Log.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace {

// The sink accepts this login, and Settings() spells the same two values as wide strings; change
// both places together. The letters outside ASCII also test the conversion on the way to the
// server.
const std::string kMailbox = "raporty@example.pl";
const std::string kPassword = "Hasło-Skrzynki-42";

class CrashReportSenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = std::filesystem::temp_directory_path() / ("crash-sender-" + std::to_string(::getpid()));
        // A run that died early may have left a folder under the same process number.
        std::filesystem::remove_all(m_root);
        // The root must be set before MakeUserAppDataPath() below, otherwise the reports would go
        // to the real user's folder.
        OPath::SetTestRoot(OPath::FromFsPath(m_root));
        ASSERT_TRUE(Log::Init(OPath::FromFsPath(m_root / "Log.txt")));
        m_reports = MakeUserAppDataPath(CrashHandlerBase::kReportFolderName);
        ASSERT_TRUE(OFiles::CreateFolders(m_reports));
        // Lets the sender log in to the local sink without encryption. The switch is global to the
        // process, so TearDown() turns it off again.
        MailSender::AllowPlainLoopbackLogin(true);
    }
    void TearDown() override {
        MailSender::AllowPlainLoopbackLogin(false);
        Log::Close();
        OPath::SetTestRoot(L"");
        std::filesystem::remove_all(m_root);
    }

    // The "Subject:" line of the file becomes the subject of the mail, which lets a test tell the
    // reports apart after sending. The file name carries the date that gives the order.
    std::wstring AddReport(const std::wstring& name, const std::string& subject) {
        const std::wstring path = OPath::Combine(m_reports, name);
        EXPECT_TRUE(OFiles::WriteFileAtomic(path, "Valmoro crash report\nApplication: Valmoro 4 ORBIS\n"
                                                  "Version: 4.2.211.0\nSubject: " + subject +
                                                      "\nSignal: 11\nBacktrace:\n#0 0x1234\n"));
        return path;
    }

    // Complete settings for a server on this machine; a test takes away one value or changes the
    // port to make sending fail.
    InstallationSettings Settings(int port) const {
        InstallationSettings settings;
        settings.crashReportServer = L"127.0.0.1:" + std::to_wstring(port);
        settings.crashReportMailbox = L"raporty@example.pl";
        settings.crashReportPassword = L"Hasło-Skrzynki-42";
        return settings;
    }

    std::string LogText() const {
        std::string text;
        OFiles::ReadFile(OPath::FromFsPath(m_root / "Log.txt"), text);
        return text;
    }

    std::filesystem::path m_root;
    std::wstring m_reports;
};

}   // namespace

TEST_F(CrashReportSenderTest, SendsEveryReportOldestFirstAndDeletesIt) {
    SmtpSink sink(kMailbox, kPassword);
    // The newer report is written first, so sending in order of creation would fail the test; the
    // order has to come from the dates in the names.
    const std::wstring newer = AddReport(L"crash_20251214_101500_77.txt", "Raport Valmoro 4 ORBIS | user:jan");
    const std::wstring older = AddReport(L"crash_20251201_090000_12.txt", "Valmoro 4 ORBIS.h Raport błędu");
    const std::wstring other = OPath::Combine(m_reports, L"notatka.txt");
    // Not named like a report, so it must be neither sent nor deleted.
    ASSERT_TRUE(OFiles::WriteFileAtomic(other, "nie raport"));

    EXPECT_EQ(CrashReportSender::SendPendingReports(Settings(sink.GetPort())), 2u);
    ASSERT_TRUE(sink.WaitForMails(2));
    const auto mails = sink.GetMails();
    EXPECT_EQ(mails[0].recipients, std::vector<std::string>{kMailbox});
    EXPECT_EQ(ReceivedMail::Parse(mails[0].data).GetSubject(), L"Valmoro 4 ORBIS.h Raport błędu");
    EXPECT_EQ(ReceivedMail::Parse(mails[1].data).GetSubject(), L"Raport Valmoro 4 ORBIS | user:jan");
    const std::wstring body = ReceivedMail::Parse(mails[0].data).GetBody();
    // The report is stored with bare line feeds, while the mail carries CRLF line ends.
    EXPECT_NE(body.find(L"Signal: 11\r\nBacktrace:\r\n#0 0x1234"), std::wstring::npos);
    EXPECT_FALSE(OFiles::FileExists(older));
    EXPECT_FALSE(OFiles::FileExists(newer));
    EXPECT_TRUE(OFiles::FileExists(other));
}

TEST_F(CrashReportSenderTest, FailureKeepsTheReportsAndLogsOnceWithoutThePassword) {
    const std::wstring first = AddReport(L"crash_20251201_090000_12.txt", "a");
    const std::wstring second = AddReport(L"crash_20251202_090000_13.txt", "b");
    // Nothing listens on this port, so the very first connection fails and no report can be sent.
    const ClosedLoopbackPort closed;
    EXPECT_EQ(CrashReportSender::SendPendingReports(Settings(closed.GetPort())), 0u);
    EXPECT_TRUE(OFiles::FileExists(first));
    EXPECT_TRUE(OFiles::FileExists(second));
    const std::string log = LogText();
    const std::size_t line = log.find("crash_20251201_090000_12.txt");
    // The log has to name the report that failed, but the login must not appear anywhere in it.
    ASSERT_NE(line, std::string::npos) << log;
    EXPECT_EQ(log.find("crash_20251202_090000_13.txt"), std::string::npos) << "the round ends at the first failure";
    EXPECT_EQ(log.find(kPassword), std::string::npos);
}

TEST_F(CrashReportSenderTest, NothingIsSentWithoutCompleteSettings) {
    SmtpSink sink(kMailbox, kPassword);
    AddReport(L"crash_20251201_090000_12.txt", "a");
    InstallationSettings settings = Settings(sink.GetPort());
    // One empty value is enough to stop the round before any connection; the sink stays without
    // mail.
    settings.crashReportPassword.clear();
    EXPECT_EQ(CrashReportSender::SendPendingReports(settings), 0u);
    CrashReportSender sender;
    // Start() reads the saved settings, not the local `settings`, and this test has saved none.
    EXPECT_FALSE(sender.Start()) << "no settings file";
    EXPECT_TRUE(sink.GetMails().empty());
}

TEST_F(CrashReportSenderTest, StartSendsOnItsOwnThreadWithTheStoredSettings) {
    SmtpSink sink(kMailbox, kPassword);
    const std::wstring report = AddReport(L"crash_20251201_090000_12.txt", "a");
    // Saved before Start(), which takes no settings as an argument.
    ASSERT_TRUE(Settings(sink.GetPort()).Save());
    CrashReportSender sender;
    ASSERT_TRUE(sender.Start());
    ASSERT_TRUE(sink.WaitForMails(1));
    // The mail reaches the sink before the sender deletes the file, so the file is checked only
    // after Stop().
    sender.Stop();
    EXPECT_FALSE(OFiles::FileExists(report));
}
