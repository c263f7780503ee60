#pragma once
#include "platform/net/testing/LoopbackListener.h"

#include <atomic>
#include <memory>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TestTlsContext;

// A small SMTP server for tests on 127.0.0.1 and an ephemeral port. It speaks
// EHLO/HELO, STARTTLS, AUTH PLAIN and AUTH LOGIN (against one account), MAIL,
// RCPT, DATA, RSET, NOOP and QUIT, one session at a time, and keeps what it
// received. With TLS its certificate is a TestTlsContext's.
class SmtpSink {
public:
    enum class Tls {
        None,
        StartTls,   // offered in the EHLO answer
        Implicit,   // from the first byte (smtps)
    };
    // What the server does once the client logged in.
    enum class AfterLogin {
        Accept,
        RefuseMessage,   // 554 at the end of the message
        Stall,           // never answers MAIL
        StallAtEnd,      // takes the message and never answers its final dot
    };
    struct Options {
        std::string mechanisms = "PLAIN LOGIN";   // the AUTH line of the EHLO answer
        Tls tls = Tls::None;
        std::string authorityFile;                 // written with TLS
        AfterLogin afterLogin = AfterLogin::Accept;
        bool silent = false;                       // accepts and never says a word
    };

    struct Mail {
        std::string from;                 // the envelope, without brackets
        std::vector<std::string> recipients;
        std::string data;                 // the message with dot-stuffing undone
    };
    struct Login {
        std::string user;
        std::string password;
        bool accepted = false;
    };

    // `mechanisms` is the AUTH line of the EHLO answer.
    SmtpSink(std::string user, std::string password, std::string mechanisms = "PLAIN LOGIN");
    SmtpSink(std::string user, std::string password, Options options);
    ~SmtpSink();
    SmtpSink(const SmtpSink&) = delete;
    SmtpSink& operator=(const SmtpSink&) = delete;

    int GetPort() const { return m_listener.GetPort(); }

    // Waits until `count` mails arrived; false after a generous guard time.
    bool WaitForMails(std::size_t count);
    // Waits until `count` sessions ended.
    bool WaitForSessions(std::size_t count);
    // Waits until `count` sessions stopped answering (silent, or stalled).
    bool WaitForStalls(std::size_t count);
    std::size_t GetStalls() const;
    std::vector<Mail> GetMails() const;
    std::vector<Login> GetLogins() const;

private:
    class Session;

    void AcceptLoop();
    template <typename Done>
    bool WaitUntil(Done done);
    void AddMail(Mail mail);
    void AddLogin(Login login);
    void AddStall();

    const std::string m_user;
    const std::string m_password;
    const Options m_options;
    std::unique_ptr<TestTlsContext> m_tls;
    LoopbackListener m_listener;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Mail> m_mails;
    std::vector<Login> m_logins;
    std::size_t m_sessions = 0;
    std::size_t m_stalls = 0;
};
