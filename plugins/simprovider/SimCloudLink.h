#pragma once
#include <atomic>
#include <chrono>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>

class AlertReceiverRegistry;

// The simulated provider's link to the cloud alert service: once the
// program's main window exists it tells the program that the cloud work may
// start (message 1582), and it follows the service's event feed (a long poll
// of "<base>feed?after=<n>" with the user's login), handing fired alerts and
// modification notices to the registered alert receiver. Failures are
// retried with a growing pause; Stop ends it at once and, when the start was
// told, tells the program to clear its cloud lists (1583).
class SimCloudLink {
public:
    struct Account {
        // The service's REST base address, "https://<host>/rest/".
        std::wstring baseAddress;
        std::wstring login;
        std::wstring password;
        // Authorities to trust for the service instead of the system's.
        std::wstring caBundle;

        bool IsComplete() const { return !baseAddress.empty() && !login.empty(); }
    };
    static constexpr unsigned kStartMessage = 1582;
    static constexpr unsigned kClearMessage = 1583;

    explicit SimCloudLink(AlertReceiverRegistry& receivers);
    ~SimCloudLink();
    SimCloudLink(const SimCloudLink&) = delete;
    SimCloudLink& operator=(const SimCloudLink&) = delete;

    // Without a complete account nothing starts.
    void Start(const Account& account);
    void Stop();
    bool IsStartPosted() const { return m_startPosted.load(); }

    // How long the link waits between attempts at most; tests shorten it.
    void SetMaxPause(std::chrono::milliseconds pause) { m_maxPause = pause; }

    // Hands one line of the feed to the receiver; the line's sequence number,
    // or -1 for a line it does not know.
    static int HandleLine(const std::string& line, AlertReceiverRegistry& receivers);

private:
    void Run(std::stop_token stop, Account account);

    AlertReceiverRegistry& m_receivers;
    std::chrono::milliseconds m_maxPause{30000};
    std::atomic<bool> m_startPosted{false};
    std::jthread m_thread;
};
