/*
 * Runs the mail thread against a real SMTP exchange on the loopback interface and checks what the
 * server received and what was logged or shown. A test sets the server and login with SetupSender,
 * queues mails with Send, waits for the sink's or the mock's counters and then calls Stop. The
 * fixture routes the application's log and popup calls into vectors guarded by one mutex, since
 * they can come from the mail thread. Loopback login permission, the trusted test authority and
 * the application mediator are set through static calls, so they are taken back after use.
 */
#include "alerts/MailSenderThread.h"
#include "platform/core/PluginBase.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/net/CurlEasy.h"
#include "platform/net/MailSender.h"
#include "platform/net/testing/ClosedLoopbackPort.h"
#include "platform/net/testing/ReceivedMail.h"
#include "platform/net/testing/SmtpSink.h"
#include "platform/util/TextHelper.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <condition_variable>
#include <mutex>

using ::testing::_;
using ::testing::NiceMock;

namespace {

// The login the sink accepts; the wide literals given to SetupSender have to spell the same text.
// The password has letters outside ASCII, so its encoding is tested as well.
const std::string kUser = "alerty@example.pl";
const std::string kPassword = "Hasło-Do-Poczty-9";

// A popup shown to the user; warning tells ShowWarning from ShowInfo.
struct Notice {
    bool warning = false;
    std::wstring caption;
    std::wstring text;
};

struct LoggedError {
    std::wstring source;
    std::wstring function;
    int line = 0;
    std::wstring text;
};

// The mail thread against a local SMTP sink, with the errors it logs through
// the application's services.
class MailSenderThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ON_CALL(m_mediator, LogError(_, _, _, _))
            .WillByDefault([this](const std::wstring& source, const std::wstring& function, int line,
                                  const std::wstring& text) {
                std::lock_guard lock(m_mutex);
                m_errors.push_back({source, function, line, text});
                m_changed.notify_all();
            });
        // Makes one recorder for both kinds of popup, with the kind captured by value because the
        // inner lambda outlives this call.
        const auto record = [this](bool warning) {
            return [this, warning](const std::wstring& caption, const std::wstring& text) {
                std::lock_guard lock(m_mutex);
                m_notices.push_back({warning, caption, text});
                m_changed.notify_all();
            };
        };
        // Wakes nobody: the warnings are read only after Stop has returned.
        ON_CALL(m_mediator, LogWarning(_, _, _, _))
            .WillByDefault([this](const std::wstring&, const std::wstring&, int, const std::wstring& text) {
                std::lock_guard lock(m_mutex);
                m_warnings.push_back(text);
            });
        ON_CALL(m_mediator, ShowWarning(_, _)).WillByDefault(record(true));
        ON_CALL(m_mediator, ShowInfo(_, _)).WillByDefault(record(false));
        PluginBase::Init(&m_mediator);
        // Without this the tests that use no TLS could not log in to the sink.
        MailSender::AllowPlainLoopbackLogin(true);
    }
    // Runs after the MailSenderThread objects of the test body are destroyed, and before the mock
    // itself goes.
    void TearDown() override {
        MailSender::AllowPlainLoopbackLogin(false);
        PluginBase::NullifyAppMediator();
    }

    // For a sink without TLS; the tests over TLS call SetupSender themselves with the last flag
    // set.
    static void ConfigureSender(MailSenderThread& thread, int port, const std::wstring& password = L"Hasło-Do-Poczty-9") {
        thread.SetupSender(L"127.0.0.1", L"alerty@example.pl", password, port, false, false);
    }

    bool WaitForErrors(std::size_t count) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(30), [&] { return m_errors.size() >= count; });
    }
    // A copy, so the caller can go through it while the thread logs on.
    std::vector<LoggedError> Errors() {
        std::lock_guard lock(m_mutex);
        return m_errors;
    }
    bool WaitForNotices(std::size_t count) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(30), [&] { return m_notices.size() >= count; });
    }
    std::vector<Notice> Notices() {
        std::lock_guard lock(m_mutex);
        return m_notices;
    }

    NiceMock<MockAppMediator> m_mediator;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<LoggedError> m_errors;
    std::vector<std::wstring> m_warnings;
    std::vector<Notice> m_notices;
};

}   // namespace

TEST_F(MailSenderThreadTest, SendsTheAlertMailsInTheOrderQueued) {
    // Declared before the thread, so the server outlives it.
    SmtpSink sink(kUser, kPassword);
    MailSenderThread thread;
    ConfigureSender(thread, sink.GetPort());
    const std::wstring subject = L"KGHM alert(kupno): KGHM Kurs = 101.5";
    const std::wstring body = L"Wygenerowano alert kupno\nAlert: KGHM alert\nInstrument: KGHM\nKurs: 101.5\n"
                              L"Czas wygenerowania: 2025-12-14  14:40:05\nWygenerowano w programie Valmoro4";
    // Queued back to back: the later ones arrive while the first is sent.
    thread.Send(L"jan@example.pl", subject, body);
    thread.Send(L"jan@example.pl", L"drugi", L"b");
    thread.Send(L"ola@example.pl", L"trzeci", L"c");
    ASSERT_TRUE(sink.WaitForMails(3));
    const auto mails = sink.GetMails();
    const ReceivedMail first = ReceivedMail::Parse(mails[0].data);
    EXPECT_EQ(first.GetSubject(), subject);
    // The line feeds of the body arrive as CR LF, the line end of mail.
    EXPECT_EQ(first.GetBody(),
              L"Wygenerowano alert kupno\r\nAlert: KGHM alert\r\nInstrument: KGHM\r\nKurs: 101.5\r\n"
              L"Czas wygenerowania: 2025-12-14  14:40:05\r\nWygenerowano w programie Valmoro4");
    EXPECT_EQ(ReceivedMail::Parse(mails[1].data).GetSubject(), L"drugi");
    EXPECT_EQ(ReceivedMail::Parse(mails[2].data).GetSubject(), L"trzeci");
    EXPECT_EQ(mails[2].recipients, std::vector<std::string>{"ola@example.pl"});
    // Stopped first, so an error logged late would still be seen.
    thread.Stop();
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MailSenderThreadTest, ServerDownLogsEachMailAndDropsIt) {
    MailSenderThread thread;
    // Gives a port where nothing listens, so each connection is refused.
    const ClosedLoopbackPort closed;
    ConfigureSender(thread, closed.GetPort());
    for (int i = 0; i < 3; ++i)
        thread.Send(L"jan@example.pl", L"t", L"b");
    ASSERT_TRUE(WaitForErrors(3));
    for (const LoggedError& error : Errors()) {
        EXPECT_EQ(error.source, L"Valmoro 4");
        EXPECT_EQ(error.function, L"MailSenderThread::Execute");
        // Compared with the literal number the thread passes to LogError, so a changed number
        // there must be changed here too.
        EXPECT_EQ(error.line, 56);
        EXPECT_FALSE(error.text.empty());
        EXPECT_EQ(error.text.find(L"Hasło-Do-Poczty-9"), std::wstring::npos);
    }
    // The failed mails are gone and the thread goes on with the next one.
    SmtpSink sink(kUser, kPassword);
    // New settings are given to the running thread and count for the next mail.
    ConfigureSender(thread, sink.GetPort());
    thread.Send(L"jan@example.pl", L"po awarii", L"b");
    ASSERT_TRUE(sink.WaitForMails(1));
    thread.Stop();
    // One mail and still three errors: the failed mails were neither retried nor logged twice.
    EXPECT_EQ(sink.GetMails().size(), 1u);
    EXPECT_EQ(Errors().size(), 3u);
}

TEST_F(MailSenderThreadTest, WrongPasswordIsLoggedWithoutIt) {
    SmtpSink sink(kUser, kPassword);
    MailSenderThread thread;
    const std::wstring wrong = L"Złe-Hasło-Alertów";
    ConfigureSender(thread, sink.GetPort(), wrong);
    thread.Send(L"jan@example.pl", L"t", L"b");
    ASSERT_TRUE(WaitForErrors(1));
    EXPECT_EQ(Errors()[0].text.find(wrong), std::wstring::npos) << "the password is in the log";
    thread.Stop();
    EXPECT_TRUE(sink.GetMails().empty());
}

TEST_F(MailSenderThreadTest, StopsWhetherStartedOrNot) {
    MailSenderThread idle;
    // No mail was ever queued, so Stop has to return without a run to end.
    idle.Stop();
    SmtpSink sink(kUser, kPassword);
    MailSenderThread thread;
    ConfigureSender(thread, sink.GetPort());
    thread.Send(L"jan@example.pl", L"t", L"b");
    ASSERT_TRUE(sink.WaitForMails(1));
    thread.Stop();
    thread.Stop();
    // A mail after Stop starts the thread again.
    thread.Send(L"jan@example.pl", L"znowu", L"b");
    // The sink counts from its start, so two includes the mail sent before the stop.
    EXPECT_TRUE(sink.WaitForMails(2));
}

// Over TLS, a server that takes the login and then refuses the mail, and one
// that stops answering: each ends with a logged error, and the thread goes on.
TEST_F(MailSenderThreadTest, RefusedOrStalledAfterTheLoginIsLoggedWithoutHanging) {
    const std::filesystem::path folder = UniqueTestFolder("mail-thread-tls");
    std::filesystem::create_directories(folder);
    const std::string authority = (folder / "server.pem").string();
    // Takes back the permission from SetUp, so a login outside TLS cannot pass unnoticed.
    MailSender::AllowPlainLoopbackLogin(false);
    const SmtpSink::AfterLogin kinds[] = {SmtpSink::AfterLogin::RefuseMessage, SmtpSink::AfterLogin::Stall};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        SCOPED_TRACE(i);
        SmtpSink sink(kUser, kPassword, SmtpSink::Options{"PLAIN LOGIN", SmtpSink::Tls::StartTls, authority, kinds[i]});
        CurlEasy::TrustTestAuthorityForLoopback(TextHelper::FromUtf8(authority));
        auto sender = std::make_shared<MailSender>();
        // Short limits make the stalled server end in a timeout well within the 30 seconds of
        // WaitForErrors.
        sender->SetLimits({std::chrono::seconds(5), std::chrono::seconds(2)});
        MailSenderThread thread(sender);
        thread.SetupSender(L"localhost", L"alerty@example.pl", L"Hasło-Do-Poczty-9", sink.GetPort(), false, true);
        thread.Send(L"jan@example.pl", L"t", L"b");
        // Errors add up over the rounds, so round i waits for i + 1 of them and reads the last.
        ASSERT_TRUE(WaitForErrors(i + 1));
        const LoggedError error = Errors().back();
        EXPECT_EQ(error.function, L"MailSenderThread::Execute");
        // The refusal is known by its reply code 554, the stall by a word searched without its
        // first letter, so that either case matches.
        EXPECT_NE(error.text.find(i == 0 ? L"554" : L"imeout"), std::wstring::npos) << TextHelper::ToUtf8(error.text);
        EXPECT_EQ(error.text.find(L"Hasło-Do-Poczty-9"), std::wstring::npos);
        // The accepted login proves that the failure came after it and not from a wrong password
        // or certificate.
        ASSERT_EQ(sink.GetLogins().size(), 1u);
        EXPECT_TRUE(sink.GetLogins()[0].accepted);
        EXPECT_TRUE(sink.GetMails().empty());
        thread.Stop();
    }
    CurlEasy::TrustTestAuthorityForLoopback({});
    std::filesystem::remove_all(folder);
}

// The user hears of failing mails once when they start failing, with the
// reason, and once when they go out again; each failed mail is still logged.
// New server settings that fail as well are told again.
TEST_F(MailSenderThreadTest, AnOutageIsToldOnceWithItsReasonAndSoIsItsEnd) {
    const std::filesystem::path folder = UniqueTestFolder("mail-thread-outage");
    std::filesystem::create_directories(folder);
    const std::string authority = (folder / "server.pem").string();
    MailSender::AllowPlainLoopbackLogin(false);
    SmtpSink sink(kUser, kPassword, SmtpSink::Options{"PLAIN LOGIN", SmtpSink::Tls::StartTls, authority});
    CurlEasy::TrustTestAuthorityForLoopback(TextHelper::FromUtf8(authority));
    MailSenderThread thread;
    const auto configure = [&](const std::wstring& password) {
        thread.SetupSender(L"localhost", L"alerty@example.pl", password, sink.GetPort(), false, true);
    };
    configure(L"Złe-Hasło");
    for (int i = 0; i < 3; ++i)
        thread.Send(L"jan@example.pl", L"t", L"b");
    // Three failed mails, but one notice: the later failures belong to the same outage.
    ASSERT_TRUE(WaitForErrors(3));
    ASSERT_TRUE(WaitForNotices(1));
    // The first mail that goes out ends the outage and brings the second notice; the next one adds
    // none.
    configure(L"Hasło-Do-Poczty-9");
    thread.Send(L"jan@example.pl", L"po naprawie", L"b");
    thread.Send(L"jan@example.pl", L"następny", L"b");
    ASSERT_TRUE(sink.WaitForMails(2));
    ASSERT_TRUE(WaitForNotices(2));

    // New settings, a server that is down: a new outage, told again.
    const ClosedLoopbackPort closed;
    // Two more failures bring the errors to five, but the notices only to three.
    thread.SetupSender(L"localhost", L"alerty@example.pl", L"Hasło-Do-Poczty-9", closed.GetPort(), false, true);
    thread.Send(L"jan@example.pl", L"t", L"b");
    thread.Send(L"jan@example.pl", L"t", L"b");
    ASSERT_TRUE(WaitForErrors(5));
    ASSERT_TRUE(WaitForNotices(3));
    thread.Stop();

    // Read after Stop, so a notice too many would be counted.
    const std::vector<Notice> notices = Notices();
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_TRUE(notices[0].warning);
    EXPECT_EQ(notices[0].caption, L"Poczta alertów");
    // Only the start is compared, since the port that follows comes from the sink.
    EXPECT_TRUE(notices[0].text.starts_with(L"Maile z alertami nie wychodzą. Nie wysłano poczty przez smtp://localhost:"))
        << TextHelper::ToUtf8(notices[0].text);
    EXPECT_NE(notices[0].text.find(L"serwer odrzucił użytkownika lub hasło"), std::wstring::npos);
    EXPECT_EQ(notices[0].text.find(L"Złe-Hasło"), std::wstring::npos);
    EXPECT_FALSE(notices[1].warning);
    // The 3 are the mails refused under the wrong password.
    EXPECT_EQ(notices[1].text, L"Maile z alertami znów wychodzą. Nie wysłano w czasie przerwy: 3.");
    EXPECT_TRUE(notices[2].warning);
    EXPECT_NE(notices[2].text.find(L"serwer nie przyjmuje połączeń"), std::wstring::npos);
    EXPECT_EQ(Errors().size(), 5u) << "every failed mail is in the log";
    CurlEasy::TrustTestAuthorityForLoopback({});
    std::filesystem::remove_all(folder);
}

// The program closes whatever the mail server does: a server that never says
// a word, or one that takes the message and never answers its final dot,
// holds the stop for the grace only; the held mail and the queued ones are
// logged as not sent, and no popup comes up while closing.
TEST_F(MailSenderThreadTest, AStopAbandonsAMailTheServerHoldsAfterTheGrace) {
    SmtpSink::Options silent;
    silent.silent = true;
    SmtpSink::Options stallAtEnd;
    stallAtEnd.afterLogin = SmtpSink::AfterLogin::StallAtEnd;
    for (const SmtpSink::Options& options : {silent, stallAtEnd}) {
        SCOPED_TRACE(options.silent ? "silent" : "no answer to the final dot");
        SmtpSink sink(kUser, kPassword, options);
        auto sender = std::make_shared<MailSender>();
        // Far beyond the grace: only an abandoned send ends in time.
        sender->SetLimits({std::chrono::seconds(30), std::chrono::seconds(60)});
        MailSenderThread thread(sender);
        ConfigureSender(thread, sink.GetPort());
        for (int i = 0; i < 3; ++i)
            thread.Send(L"jan@example.pl", L"alert " + std::to_wstring(i), L"b");
        // Makes sure that a mail is in the server's hands before the clock starts; the other two
        // wait in the queue.
        ASSERT_TRUE(sink.WaitForStalls(1));
        const auto start = std::chrono::steady_clock::now();
        thread.Stop();
        const auto held = std::chrono::steady_clock::now() - start;
        // The 50 ms allow for timer rounding. The upper bound leaves four seconds for a slow
        // machine, yet stays below the sender's own limits of 30 and 60 seconds.
        EXPECT_GE(held, MailSenderThread::kStopGrace - std::chrono::milliseconds(50)) << "the grace was not given";
        EXPECT_LT(held, MailSenderThread::kStopGrace + std::chrono::seconds(4));
        EXPECT_TRUE(sink.GetMails().empty());
        // Held while the vectors are read directly; Errors or Notices would lock the same mutex
        // again and block.
        std::lock_guard lock(m_mutex);
        ASSERT_EQ(m_warnings.size(), 2u);
        EXPECT_NE(m_warnings[0].find(MailSender::kAbandonedText), std::wstring::npos) << TextHelper::ToUtf8(m_warnings[0]);
        // The 3 counts the held mail and the two queued, although the held one also has its own
        // warning.
        EXPECT_EQ(m_warnings[1], L"Przy zatrzymaniu wysyłki nie wysłano maili z alertami: 3 (mail w trakcie wysyłania "
                                 L"ma 2 s na dokończenie, potem jest przerywany).");
        EXPECT_TRUE(m_notices.empty()) << "a popup while closing";
        EXPECT_TRUE(m_errors.empty());
        // The fixture lasts for both rounds, so the second has to start with no warnings.
        m_warnings.clear();
    }
}
