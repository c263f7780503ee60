#pragma once
#include <chrono>
#include <mutex>
#include <stop_token>
#include <string>

// Sends plain-text e-mails over SMTP (libcurl), one at a time, with the
// server data that SetupSender keeps for later sends.
//
// Security: the server's certificate and name are always verified. With ssl
// the connection is TLS from the start (smtps://); with starttls, or with no
// encryption chosen but a login given, the session must switch to TLS
// (STARTTLS) before the login, so a password never crosses the network in
// clear; a server that cannot do that fails the send. Without a login and
// without encryption TLS is used when the server offers it. Credentials are
// handed to libcurl apart from the URL, so no error text carries them, and
// the password is never part of the last error text.
//
// The sender address is the login when it is an address, else the recipient
// (a mail to oneself).
class MailSender {
public:
    // A server that stops answering ends the send with an error at the latest
    // after `timeout` (libcurl looks about once a second), whatever part of
    // the exchange it stops in, the closing QUIT included.
    struct Limits {
        std::chrono::milliseconds connectTimeout{30000};
        std::chrono::milliseconds timeout{120000};
    };

    MailSender();
    ~MailSender();
    MailSender(const MailSender&) = delete;
    MailSender& operator=(const MailSender&) = delete;

    // Port 0 takes the usual port of the connection kind (25, or 465 with ssl).
    void SetupSender(const std::wstring& host, const std::wstring& user, const std::wstring& password, int port,
                     bool ssl, bool starttls);
    // False on any failure, described by GetLastError in Polish (with
    // libcurl's own text and the server's reply code as details). A stop
    // requested through `stop` abandons the send within about a second
    // (kAbandonedText in the error).
    bool SendEmail(const std::wstring& recipient, const std::wstring& subject, const std::wstring& body,
                   std::stop_token stop = {});
    std::wstring GetLastError() const;
    void SetLimits(const Limits& limits);

    // One address as SMTP takes it between angle brackets: a local part, one
    // '@' and a domain that is a host name; no blanks, controls, list
    // separators or brackets.
    static bool IsValidAddress(const std::wstring& address);
    // 0 (the usual port) to 65535.
    static bool IsValidPort(int port);

    // What GetLastError says of a send abandoned through its stop token.
    static constexpr wchar_t kAbandonedText[] = L"wysyłanie przerwano przy zamykaniu programu";

    // Tests with a local TLS server trust it through
    // CurlEasy::TrustTestAuthorityForLoopback.
    // For tests with a local SMTP server without TLS: lets a send with no
    // encryption chosen log in over a plain connection, but only to a
    // loopback host (127.0.0.0/8, ::1, "localhost"). Off unless a test sets it.
    static void AllowPlainLoopbackLogin(bool allow);

private:
    struct Server {
        std::wstring host;
        std::wstring user;
        std::wstring password;
        int port = 0;
        bool ssl = false;
        bool starttls = false;
    };

    bool Send(const Server& server, const Limits& limits, const std::wstring& recipient,
              const std::wstring& subject, const std::wstring& body, std::stop_token stop,
              std::wstring& error) const;
    void SetLastError(const std::wstring& error, const std::wstring& password);

    mutable std::mutex m_mutex;   // guards the three members below
    Server m_server;
    Limits m_limits;
    std::wstring m_lastError;
    std::mutex m_sendMutex;       // one send at a time
};
