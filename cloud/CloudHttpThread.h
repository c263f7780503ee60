#pragma once
#include "cloud/CloudRequest.h"
#include "cloud/CloudTimings.h"
#include "cloud/CloudUserLogData.h"
#include "platform/net/HttpsExchange.h"
#include "platform/threading/OWinThread.h"
#include "platform/threading/SafeCriticalSection.h"
#include "platform/ui/Msg.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <string>

class AlertReceiver;
class CloudMessageManager;

// The worker that talks to the cloud alert service: it runs the queued
// requests one at a time, checks each answer, hands it to the main window
// (message 1575) and takes the next request only once the main thread has
// acknowledged it. It keeps the service's token, polls for the user until
// the user is known, waits for the modification notice after every change
// of a definition and registers the alert receiver with the online provider.
//
// It never touches a window or a list; the main thread reaches it through
// the message manager. A transfer in progress is aborted at once by
// Shutdown, which the main thread may call at any time.
class CloudHttpThread : public OWinThread {
public:
    static constexpr wchar_t kTokenNotValid[] = L"NOT_VALID";
    static constexpr wchar_t kOnlineProvider[] = L"Ortelan OnLine";

    CloudHttpThread(CloudMessageManager& manager, const CloudTimings& timings);
    ~CloudHttpThread() override;

    // Made suspended; null when no thread could be made (logged).
    static std::shared_ptr<CloudHttpThread> Create(CloudMessageManager& manager, const CloudTimings& timings);

    void SetWindow(WndHandle window) { m_window.store(window); }
    // The worker's copy of the user data.
    void SetUserData(const CloudUserLogData& data);
    bool HasUserId() const;

    // Queues a request; true when none is in progress, and the caller then
    // posts 1574. A delete's body lists the ids, each followed by ";": one
    // DELETE per id goes to the back.
    bool AddRequest(const std::wstring& url, const std::wstring& body, int kind, bool atFront);
    // The answer of message 1575 with that number, taken (emptied); none when
    // it is no longer there (released after the acknowledgement wait).
    std::optional<std::wstring> GetAnswer(unsigned serial);
    // The main thread is done with the answer of that number.
    void Acknowledge(unsigned serial);
    // The token of the token answer; written before the acknowledgement.
    void SetToken(const std::wstring& token);
    // The base address changed: a pause after an outage ends and the
    // refusals of the old address are forgotten.
    void OnAddressChanged();
    // Whether the worker stopped asking after an outage (any thread).
    bool IsPaused() const { return m_paused.load(); }

    // Aborts a transfer in progress, stops the thread and waits for it.
    void Shutdown();

    // For tests and the log.
    std::wstring GetToken() const;
    std::size_t GetQueueSize() const;
    bool IsNoticeTimerRunning() const { return m_noticeTimer.load() != 0; }

protected:
    bool InitInstance() override;
    int ExitInstance() override;
    bool ProcessMessage(const Message& message) override;

private:
    enum class Step { Continue, Stop };
    struct Answer {
        unsigned serial = 0;
        std::wstring text;
    };

    void ContinueQueue();
    // Waits for the acknowledgement of the last answer; false when stopping.
    bool WaitUntilReady();
    Step ExecuteRequest();
    Step ServeAnswer(const CloudRequest& request, const HttpsExchange::Result& result, bool withLogin);
    // Hands the answer to the main thread (message 1575).
    Step PostAnswer(int kind, const std::wstring& text, long status);
    Step OnUnauthorized(const CloudRequest& request, const std::wstring& text, bool withLogin);
    // A read the service could not answer: repeated after a back-off, then
    // held for the long pause.
    Step OnUnavailable(const CloudRequest& request, std::chrono::milliseconds retryAfter);
    void Pause(CloudRequest request, std::chrono::milliseconds retryAfter);
    void Delay(CloudRequest request, std::chrono::milliseconds delay);
    // Resumes the held requests at once after a user action or a new address.
    void ResumeIfAsked();
    void ReleaseDelayed();
    std::chrono::milliseconds BackOff(int attempts) const;
    void OnPollTimer();
    void OnNoticeTimer();
    void OnRetryTimer();
    void StartNoticeTimer();
    void StopNoticeTimer();
    void RegisterReceiver();
    void UnregisterReceiver();
    bool Post(unsigned message, WParam wParam = 0, LParam lParam = 0) const;
    void ClearCurrent();

    CloudMessageManager& m_manager;
    const CloudTimings m_timings;
    std::atomic<WndHandle> m_window{};
    HttpsExchange m_exchange;
    std::stop_source m_abort;

    // Guarded by m_lock ("HttpThread_Lock").
    mutable SafeCriticalSection m_lock;
    std::deque<CloudRequest> m_queue;
    CloudRequest m_current;
    CloudUserLogData m_userData;
    std::wstring m_token;
    Answer m_answer;
    unsigned m_lastSerial = 0;
    bool m_loginRefused = false;

    // The acknowledgement hand-shake.
    std::mutex m_readyMutex;
    std::condition_variable_any m_readyChanged;
    bool m_ready = true;
    unsigned m_waitingSerial = 0;

    // Worker thread only.
    unsigned m_pollTimer = 0;
    std::atomic<unsigned> m_noticeTimer{0};
    unsigned m_retryTimer = 0;
    // Requests waiting for the retry timer.
    std::deque<CloudRequest> m_delayed;
    // Pauses of the outage in progress.
    int m_pausesInRow = 0;
    // Reads the service refused despite a fresh token that were told; one
    // that gets through is told again should it be refused again.
    std::set<int> m_refusalTold;
    // Reads whose answer was over the limit: not asked for again (it would
    // be as large again) until the address changes.
    std::set<int> m_tooLarge;
    int m_unauthorizedInRow = 0;
    // The main thread was asked for a token request; until it is at the
    // front of the queue nothing else is sent.
    bool m_tokenAwaited = false;
    bool m_outageReported = false;
    // Set by other threads, taken by the worker.
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_resumeAsked{false};
    std::atomic<bool> m_addressChanged{false};
    bool m_emptyLoginReported = false;
    std::shared_ptr<AlertReceiver> m_receiver;
};
