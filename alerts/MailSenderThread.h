#pragma once
#include "alerts/AlertNotifierThread.h"
#include "alerts/IAlertMailSender.h"
#include "alerts/thread_safe_queue.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>

class MailSender;

// Sends the alert mails one at a time, in the order queued, on its own
// thread. A mail that fails is logged with the sender's error text (which
// never holds the password) and dropped; the next one follows. The user is
// told in the program's message popup once when mails start failing (and
// again after new server settings that fail too) and once when they go out
// again.
//
// Stop never waits for a server: the mail being sent gets kStopGrace to
// finish, then it is abandoned. The abandoned mail and those still queued
// are logged as not sent.
class MailSenderThread : public AlertNotifierThread, public IAlertMailSender {
public:
    struct MailData {
        MailData(std::wstring recipient, std::wstring subject, std::wstring body);
        std::wstring recipient;
        std::wstring subject;
        std::wstring body;
    };

    // A sender of its own unless one is given (tests set its limits).
    explicit MailSenderThread(std::shared_ptr<MailSender> sender = nullptr);
    ~MailSenderThread() override;

    // The SMTP server of the next mails (UI thread).
    void SetupSender(const std::wstring& host, const std::wstring& user, const std::wstring& password, int port,
                     bool ssl, bool starttls) override;
    // Queues a mail and starts the thread on first use.
    void Send(const std::wstring& recipient, const std::wstring& subject, const std::wstring& body) override;
    // Drops the mails not yet sent; a mail being sent has kStopGrace to
    // finish, then it is abandoned. Returns within about a second after that.
    void Stop() override;

    static constexpr std::chrono::seconds kStopGrace{2};

protected:
    void Execute() override;
    void WhileStopping() override;

private:
    void SendQueued();
    enum class Outcome { Sent, Failed, Abandoned };
    // Sends one mail unless a stop came first (abandoned then too).
    Outcome SendOne(const MailData& mail);
    // `generation`: the server settings the mail was sent with.
    void TellOutage(bool sent, unsigned generation);

    std::shared_ptr<MailSender> m_sender;
    thread_safe_queue<std::shared_ptr<MailData>> m_queue;
    std::size_t m_failedInOutage = 0;                 // mail thread only
    unsigned m_toldGeneration = 0;                    // mail thread only
    std::atomic<unsigned> m_settingsGeneration{0};    // one more at each SetupSender
    std::atomic<std::size_t> m_abandoned{0};          // mails given up at a stop

    std::mutex m_sendingMutex;   // guards the two members below
    std::condition_variable m_sendingEnded;
    bool m_sending = false;
    std::stop_source m_abandon;  // one for each send
};
