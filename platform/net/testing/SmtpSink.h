#pragma once
#include "platform/net/testing/LoopbackListener.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small SMTP server for tests on 127.0.0.1 and an ephemeral port, without
// TLS. It speaks EHLO/HELO, AUTH PLAIN and AUTH LOGIN (against one account),
// MAIL, RCPT, DATA, RSET, NOOP and QUIT, one session at a time, and keeps
// what it received.
class SmtpSink {
public:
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
    ~SmtpSink();
    SmtpSink(const SmtpSink&) = delete;
    SmtpSink& operator=(const SmtpSink&) = delete;

    int GetPort() const { return m_listener.GetPort(); }

    // Waits until `count` mails arrived; false after a generous guard time.
    bool WaitForMails(std::size_t count);
    // Waits until `count` sessions ended.
    bool WaitForSessions(std::size_t count);
    std::vector<Mail> GetMails() const;
    std::vector<Login> GetLogins() const;

    // A port on 127.0.0.1 on which nothing listens.
    static int GetClosedPort();

private:
    class Session;

    void AcceptLoop();
    template <typename Done>
    bool WaitUntil(Done done);
    void AddMail(Mail mail);
    void AddLogin(Login login);

    const std::string m_user;
    const std::string m_password;
    const std::string m_mechanisms;
    LoopbackListener m_listener;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Mail> m_mails;
    std::vector<Login> m_logins;
    std::size_t m_sessions = 0;
};
