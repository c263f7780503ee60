/*
 * Sends mail through a real MailSender to an SmtpSink on the loopback interface, then checks both
 * ends: the result and Polish error text the caller gets, and the logins and mails the sink
 * recorded. A test makes the sink first, since the sender is set up with the sink's port. Whether
 * a login may cross an unencrypted connection, and which authority is trusted on loopback, are
 * settings shared by all senders, so the fixtures set them before a test and take them back after
 * it. The checks of addresses and host names need no server and use no fixture.
 */
#include "platform/net/CurlEasy.h"
#include "platform/net/MailSender.h"
#include "platform/net/NetHost.h"
#include "platform/net/testing/ClosedLoopbackPort.h"
#include "platform/net/testing/ReceivedMail.h"
#include "platform/net/testing/SmtpSink.h"
#include "platform/net/testing/TestTlsContext.h"
#include "platform/util/TextHelper.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>

namespace {

const std::string kUser = "alerty@example.pl";
// The same password as the wide literals given to the sender. Its ł lies outside ASCII, so an
// accepted login also shows that the sender converts the password to the right bytes.
const std::string kPassword = "Tajne-Hasło-77";

class MailSenderTest : public ::testing::Test {
protected:
    // The permission is static, not part of a sender, and these sinks offer no TLS: without it the
    // plain deliveries below would fail before the login.
    void SetUp() override { MailSender::AllowPlainLoopbackLogin(true); }
    // Runs even when an ASSERT has left the test body early, so the permission cannot leak into
    // the next test.
    void TearDown() override { MailSender::AllowPlainLoopbackLogin(false); }

    // The login is fixed to an address, which then serves as the mail's sender too. With both
    // flags left false the sender still asks for STARTTLS unless a plain login is allowed.
    void ConfigureSender(MailSender& sender, const std::wstring& password, int port, bool ssl = false,
               bool starttls = false) {
        sender.SetupSender(L"127.0.0.1", L"alerty@example.pl", password, port, ssl, starttls);
    }

    // The error tells the user, in Polish, `reason`.
    static void ExpectFailureWithoutPassword(const MailSender& sender, const std::wstring& password,
                                             const std::wstring& reason = {}) {
        const std::wstring error = sender.GetLastError();
        EXPECT_FALSE(error.empty());
        // `password` must not be empty: an empty string is found at position 0 of any text, and
        // the check would fail.
        EXPECT_EQ(error.find(password), std::wstring::npos) << "the password is in the error text";
        // For the same reason a call that names no `reason` passes here whatever the error says.
        EXPECT_NE(error.find(reason), std::wstring::npos) << TextHelper::ToUtf8(error);
    }
};

}   // namespace

TEST_F(MailSenderTest, DeliversWithEitherLoginMechanism) {
    for (const char* mechanism : {"PLAIN", "LOGIN"}) {
        // A new sink and sender for each mechanism, so that the counts of logins and mails below
        // start from none.
        SmtpSink sink(kUser, kPassword, mechanism);
        MailSender sender;
        ConfigureSender(sender, L"Tajne-Hasło-77", sink.GetPort());
        ASSERT_TRUE(sender.SendEmail(L"jan@example.pl", L"KGHM(kupno): KGHM Kurs = 101,5", L"linia 1\nlinia 2"))
            << mechanism << ": " << TextHelper::ToUtf8(sender.GetLastError());
        EXPECT_TRUE(sender.GetLastError().empty());
        // Waited for before the list is indexed. ASSERT rather than EXPECT, as going on without a
        // mail would read an element that is not there.
        ASSERT_TRUE(sink.WaitForMails(1));
        const SmtpSink::Mail received = sink.GetMails().at(0);
        EXPECT_EQ(received.from, kUser);
        EXPECT_EQ(received.recipients, std::vector<std::string>{"jan@example.pl"});
        const ReceivedMail mail = ReceivedMail::Parse(received.data);
        EXPECT_EQ(mail.GetSubject(), L"KGHM(kupno): KGHM Kurs = 101,5");
        // The lone \n of the text arrives as \r\n, the line end SMTP requires.
        EXPECT_EQ(mail.GetBody(), L"linia 1\r\nlinia 2");
        ASSERT_EQ(sink.GetLogins().size(), 1u);
        EXPECT_TRUE(sink.GetLogins()[0].accepted);
    }
}

TEST_F(MailSenderTest, LoginThatIsNoAddressSendsFromTheRecipient) {
    SmtpSink sink("jan", kPassword);
    MailSender sender;
    // Not through ConfigureSender, which always logs in with an address. "jan" has no domain and
    // cannot stand as the mail's sender, so the recipient's address takes its place.
    sender.SetupSender(L"localhost", L"jan", L"Tajne-Hasło-77", sink.GetPort(), false, false);
    ASSERT_TRUE(sender.SendEmail(L"jan@example.pl", L"t", L"b"));
    ASSERT_TRUE(sink.WaitForMails(1));
    EXPECT_EQ(sink.GetMails()[0].from, "jan@example.pl");
}

TEST_F(MailSenderTest, WrongPasswordAndClosedPortFailWithoutThePassword) {
    SmtpSink sink(kUser, kPassword);
    MailSender sender;
    const std::wstring wrong = L"Złe-Hasło-12345";
    ConfigureSender(sender, wrong, sink.GetPort());
    EXPECT_FALSE(sender.SendEmail(L"jan@example.pl", L"t", L"b"));
    ExpectFailureWithoutPassword(sender, wrong, L": serwer odrzucił użytkownika lub hasło (");
    // The port differs from run to run, so the text is checked in pieces around it: its start
    // here, the reason above, its end below.
    EXPECT_TRUE(sender.GetLastError().starts_with(L"Nie wysłano poczty przez smtp://127.0.0.1:"));
    // 535 is the SMTP reply to refused credentials; the error passes the server's own code on to
    // the user.
    EXPECT_TRUE(sender.GetLastError().ends_with(L", kod SMTP 535)")) << TextHelper::ToUtf8(sender.GetLastError());
    // Exactly one login: a refused password is not offered again.
    ASSERT_EQ(sink.GetLogins().size(), 1u);
    EXPECT_FALSE(sink.GetLogins()[0].accepted);
    EXPECT_TRUE(sink.GetMails().empty());

    const ClosedLoopbackPort closed;
    // The same sender set up anew: the reason checked next shows that this failure's text replaced
    // that of the refused login.
    ConfigureSender(sender, wrong, closed.GetPort());
    EXPECT_FALSE(sender.SendEmail(L"jan@example.pl", L"t", L"b"));
    ExpectFailureWithoutPassword(sender, wrong, L"serwer nie przyjmuje połączeń");

    // The sender is still usable after failures.
    ConfigureSender(sender, L"Tajne-Hasło-77", sink.GetPort());
    EXPECT_TRUE(sender.SendEmail(L"jan@example.pl", L"t", L"b"));
}

TEST_F(MailSenderTest, PasswordNeverCrossesAPlainConnectionUnlessAllowed) {
    // The sink offers no TLS: every mode that requires it must fail before
    // the login, and so must a plain login that no test allowed.
    const struct {
        bool ssl;
        bool starttls;
        bool allowPlain;
        const wchar_t* reason;
    } cases[] = {{false, true, true, L"serwer nie oferuje połączenia szyfrowanego (STARTTLS)"},
                 {true, false, true, L"nie udało się nawiązać połączenia szyfrowanego"},
                 {false, false, false, L"serwer nie oferuje połączenia szyfrowanego (STARTTLS)"}};
    // The first two cases show that the permission for plain logins does not weaken an explicit
    // choice of encryption. The third chooses nothing and has no permission, and fails with the
    // same STARTTLS reason as the first.
    for (const auto& c : cases) {
        SmtpSink sink(kUser, kPassword);
        // Overrides what SetUp allowed, before the send that depends on it; TearDown withdraws it
        // whatever the last case left.
        MailSender::AllowPlainLoopbackLogin(c.allowPlain);
        MailSender sender;
        ConfigureSender(sender, L"Tajne-Hasło-77", sink.GetPort(), c.ssl, c.starttls);
        EXPECT_FALSE(sender.SendEmail(L"jan@example.pl", L"t", L"b"));
        ExpectFailureWithoutPassword(sender, L"Tajne-Hasło-77", c.reason);
        // The error alone would not prove the point: an empty list shows that the send ended
        // before any login reached the server.
        EXPECT_TRUE(sink.GetLogins().empty()) << "ssl " << c.ssl << " starttls " << c.starttls;
        EXPECT_TRUE(sink.GetMails().empty());
    }
}

TEST_F(MailSenderTest, BadServerOrRecipientIsRefusedBeforeConnecting) {
    SmtpSink sink(kUser, kPassword);
    MailSender sender;
    const struct {
        std::wstring host;
        int port;
        std::wstring recipient;
        std::wstring error;
    } cases[] = {
        {L"", sink.GetPort(), L"jan@example.pl", L"Niepoprawna nazwa serwera SMTP „”"},
        {L"evil.example.com/@127.0.0.1", sink.GetPort(), L"jan@example.pl",
         L"Niepoprawna nazwa serwera SMTP „evil.example.com/@127.0.0.1”"},
        {L"127.0.0.1", 99999, L"jan@example.pl", L"Niepoprawny port serwera SMTP 99999"},
        {L"127.0.0.1", sink.GetPort(), L"", L"Niepoprawny adres odbiorcy „”"},
        {L"127.0.0.1", sink.GetPort(), L"jan@example.pl>\r\nRCPT TO:<obcy@example.com",
         L"Niepoprawny adres odbiorcy „jan@example.pl>RCPT TO:<obcy@example.com”"},
        {L"127.0.0.1", sink.GetPort(), L"jan@example.pl, obcy@example.com",
         L"Niepoprawny adres odbiorcy „jan@example.pl, obcy@example.com”"},
    };
    for (const auto& c : cases) {
        sender.SetupSender(c.host, L"alerty@example.pl", L"Tajne-Hasło-77", c.port, false, false);
        EXPECT_FALSE(sender.SendEmail(c.recipient, L"t", L"b"));
        // Compared whole, as one sender serves all cases and each error must replace the last. A
        // line break inside a recipient is refused, since it could start an SMTP command of its
        // own, and is dropped from the quoted text: "pl>\r\nRCPT" is shown as "pl>RCPT".
        EXPECT_EQ(sender.GetLastError(), c.error);
    }
    EXPECT_TRUE(sink.GetLogins().empty());
    // Line breaks around a recipient are only stripped.
    sender.SetupSender(L"127.0.0.1", L"alerty@example.pl", L"Tajne-Hasło-77", sink.GetPort(), false, false);
    // This delivery also shows that the sink could be reached all along, so the empty list of
    // logins above means refusal and not a dead server.
    EXPECT_TRUE(sender.SendEmail(L"jan@example.pl\r\n", L"t", L"b"));
}

// A recipient needs a local part and a domain; a server name is a host name
// or an address literal.
TEST(MailAddressCheckTest, RecipientsAndServerNamesAreCheckedAsTheyWouldBeUsed) {
    // A domain of one label is enough, and letters outside ASCII are accepted in both parts. An
    // empty part, a second @, a space, an empty label or one that starts with a hyphen is not.
    const struct {
        const wchar_t* address;
        bool valid;
    } addresses[] = {
        {L"jan@example.pl", true},       {L"jan.kowalski+alerty@poczta.example.pl", true},
        {L"jan@localhost", true},        {L"zażółć@przykład.pl", true},
        {L"@", false},                   {L"jan@", false},
        {L"@example.pl", false},         {L"jan@@example.pl", false},
        {L"jan@ex@ample.pl", false},     {L"jan@..-", false},
        {L"jan@-example.pl", false},     {L"jan@example..pl", false},
        {L"jan@exa_mple.pl", false},     {L"jan example@example.pl", false},
        {L"jan", false},                 {L"", false},
    };
    for (const auto& c : addresses)
        EXPECT_EQ(MailSender::IsValidAddress(c.address), c.valid) << TextHelper::ToUtf8(c.address);

    // Stricter than an address's domain: "przykład.pl" is refused here but accepted after an @.
    // One closing dot is allowed, two are not, and colons pass in an IPv6 literal but not before a
    // port.
    const struct {
        const char* host;
        bool valid;
    } hosts[] = {
        {"smtp.example.pl", true}, {"smtp.example.pl.", true}, {"localhost", true}, {"127.0.0.1", true},
        {"::1", true},             {"fe80::1", true},          {"mail-1.example.pl", true},
        {"..-", false},            {"-", false},               {".", false},
        {"", false},               {"smtp..example.pl", false}, {"-smtp.example.pl", false},
        {"smtp-.example.pl", false}, {".example.pl", false},   {"smtp.example.pl..", false},
        {"smtp_1.example.pl", false}, {"przykład.pl", false},  {"evil.example.com/@127.0.0.1", false},
        {"smtp.example.pl:25", false},
    };
    for (const auto& c : hosts)
        EXPECT_EQ(NetHost::IsValidHost(c.host), c.valid) << c.host;
    EXPECT_FALSE(NetHost::IsValidHost(std::string(64, 'a') + ".pl")) << "a label over 63 characters";
    // With the line above this pins the limit from both sides: 63 characters pass, 64 do not.
    EXPECT_TRUE(NetHost::IsValidHost(std::string(63, 'a') + ".pl"));
}

// A server that takes the connection and never answers, or takes the whole
// message and never answers its final dot: the send ends with a time-out
// within its limit, not after libcurl's own two minutes for the QUIT.
TEST_F(MailSenderTest, AServerThatStopsAnsweringHoldsTheSendNoLongerThanItsLimit) {
    SmtpSink::Options silent;
    silent.silent = true;
    SmtpSink::Options stallAtEnd;
    stallAtEnd.afterLogin = SmtpSink::AfterLogin::StallAtEnd;
    const std::chrono::seconds limit(2);
    for (const SmtpSink::Options& options : {silent, stallAtEnd}) {
        SCOPED_TRACE(options.silent ? "silent" : "no answer to the final dot");
        // Declared before the future and the sink, so destroyed last: the sending thread uses it
        // by reference. The future of std::async waits for that thread in its destructor, even
        // when an ASSERT leaves the test early.
        MailSender sender;
        sender.SetLimits({std::chrono::seconds(5), limit});
        std::future<bool> sending;
        // Gone before the send is waited for: a send still stuck ends then.
        SmtpSink sink(kUser, kPassword, options);
        ConfigureSender(sender, L"Tajne-Hasło-77", sink.GetPort());
        const auto start = std::chrono::steady_clock::now();
        sending = std::async(std::launch::async, [&] { return sender.SendEmail(L"jan@example.pl", L"t", L"b"); });
        // Makes sure that the server really holds the send; one that failed earlier for another
        // reason would not get this far.
        ASSERT_TRUE(sink.WaitForStalls(1));
        // Waits at most 2 + 8 = 10 seconds: room for a slow machine, yet far below the two minutes
        // that must not be reached.
        ASSERT_EQ(sending.wait_for(limit + std::chrono::seconds(8)), std::future_status::ready)
            << "the send is still held";
        // Taking the result also orders the threads: the sender's error is read only after the
        // send has ended.
        EXPECT_FALSE(sending.get());
        // Counted from before the send began, whereas the wait above started only once the server
        // had stalled.
        EXPECT_LT(std::chrono::steady_clock::now() - start, limit + std::chrono::seconds(8));
        ExpectFailureWithoutPassword(sender, L"Tajne-Hasło-77", L"serwer nie odpowiedział na czas");
    }
}

// A stop asked for from another thread abandons a send the server holds.
TEST_F(MailSenderTest, AStopAbandonsAHeldSendAtOnce) {
    SmtpSink::Options options;
    options.afterLogin = SmtpSink::AfterLogin::StallAtEnd;
    // Sender, future, sink: the same order of declaration as in the time-out test, for the same
    // order of destruction.
    MailSender sender;
    std::future<bool> sending;
    SmtpSink sink(kUser, kPassword, options);
    ConfigureSender(sender, L"Tajne-Hasło-77", sink.GetPort());
    std::stop_source stop;
    sending = std::async(std::launch::async,
                         [&] { return sender.SendEmail(L"jan@example.pl", L"t", L"b", stop.get_token()); });
    // The stop has to meet a send already held by the server, not one that has yet to connect.
    ASSERT_TRUE(sink.WaitForStalls(1));
    stop.request_stop();
    ASSERT_EQ(sending.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_FALSE(sending.get());
    // The text tells a stop from a time-out, which would also have made the send return false.
    ExpectFailureWithoutPassword(sender, L"Tajne-Hasło-77", MailSender::kAbandonedText);
}

namespace {

// The sink with a certificate of its own; the client trusts `trusted`.
class MailSenderTlsTest : public MailSenderTest {
protected:
    // Replaces the base SetUp without calling it, as that would allow plain logins. The folder has
    // to exist before a sink or a context is given a file in it.
    void SetUp() override {
        std::filesystem::create_directories(m_folder);
        // Every send must switch to TLS: no plain login, even on loopback.
        MailSender::AllowPlainLoopbackLogin(false);
    }
    void TearDown() override {
        // The trust outlives the fixture, so it is reset here; otherwise later tests would still
        // trust this test's authority.
        CurlEasy::TrustTestAuthorityForLoopback({});
        std::filesystem::remove_all(m_folder);
    }

    SmtpSink::Options TlsOptions(SmtpSink::Tls tls) const {
        SmtpSink::Options options;
        options.tls = tls;
        options.authorityFile = (m_folder / "server.pem").string();
        return options;
    }
    void Trust(const std::filesystem::path& authority) {
        CurlEasy::TrustTestAuthorityForLoopback(TextHelper::FromUtf8(authority.string()));
    }

    // GoogleTest makes a new fixture object for each test, so this is set anew each time and
    // removed by TearDown.
    const std::filesystem::path m_folder = UniqueTestFolder("mail-tls");
};

// ssl and starttls as the alert settings choose them; a login without a
// choice must switch to TLS too.
const struct TlsCase {
    const char* name;
    // What the sink speaks; the two flags below are the client's side and have to fit it. Implicit
    // TLS encrypts from the first byte, STARTTLS switches over an open plain connection.
    SmtpSink::Tls tls;
    bool ssl;
    bool starttls;
} kTlsCases[] = {
    {"STARTTLS", SmtpSink::Tls::StartTls, false, true},
    {"STARTTLS, nothing chosen", SmtpSink::Tls::StartTls, false, false},
    {"implicit TLS", SmtpSink::Tls::Implicit, true, false},
};

}   // namespace

TEST_F(MailSenderTlsTest, DeliversOverStartTlsAndImplicitTls) {
    for (const TlsCase& c : kTlsCases) {
        SCOPED_TRACE(c.name);
        SmtpSink sink(kUser, kPassword, TlsOptions(c.tls));
        // The path the sink was given for its authority, so that the client can verify the sink's
        // certificate.
        Trust(m_folder / "server.pem");
        MailSender sender;
        sender.SetupSender(L"localhost", L"alerty@example.pl", L"Tajne-Hasło-77", sink.GetPort(), c.ssl, c.starttls);
        ASSERT_TRUE(sender.SendEmail(L"jan@example.pl", L"Przez TLS", L"treść"))
            << TextHelper::ToUtf8(sender.GetLastError());
        ASSERT_TRUE(sink.WaitForMails(1));
        EXPECT_EQ(ReceivedMail::Parse(sink.GetMails()[0].data).GetSubject(), L"Przez TLS");
        ASSERT_EQ(sink.GetLogins().size(), 1u);
        EXPECT_TRUE(sink.GetLogins()[0].accepted);
    }
}

TEST_F(MailSenderTlsTest, ServerWithACertificateNotTrustedIsRefusedBeforeTheLogin) {
    // Another authority than the server's: its certificate cannot be verified.
    const TestTlsContext other((m_folder / "other.pem").string());
    // Set once for all cases: each sink below names server.pem as its authority, which the client
    // does not trust.
    Trust(m_folder / "other.pem");
    for (const TlsCase& c : kTlsCases) {
        SCOPED_TRACE(c.name);
        SmtpSink sink(kUser, kPassword, TlsOptions(c.tls));
        MailSender sender;
        sender.SetupSender(L"localhost", L"alerty@example.pl", L"Tajne-Hasło-77", sink.GetPort(), c.ssl, c.starttls);
        EXPECT_FALSE(sender.SendEmail(L"jan@example.pl", L"t", L"b"));
        ExpectFailureWithoutPassword(sender, L"Tajne-Hasło-77", L"certyfikat serwera nie jest zaufany");
        // The certificate is judged before the login in every mode, so the password does not reach
        // a server that could not be verified, not even encrypted.
        EXPECT_TRUE(sink.GetLogins().empty());
        EXPECT_TRUE(sink.GetMails().empty());
    }
}
