#pragma once
#include "cloud/CloudTimings.h"
#include "cloud/CloudUserLogData.h"
#include "platform/ui/Msg.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class AlertReceiver;
class CloudAlertManager;
class CloudHttpThread;
class CloudSettings;

// The user's side of the cloud work: the user data, the start and stop of
// the worker, the request builders and the answers on the main thread.
// Everything but the noted operations runs on the UI thread.
class CloudMessageManager {
public:
    CloudMessageManager(CloudSettings& settings, CloudAlertManager& alerts);
    ~CloudMessageManager();
    CloudMessageManager(const CloudMessageManager&) = delete;
    CloudMessageManager& operator=(const CloudMessageManager&) = delete;

    void SetTimings(const CloudTimings& timings) { m_timings = timings; }

    // (Re)starts the cloud work with `window` as the receiver of the
    // worker's messages (message 1582).
    void StartThread(WndHandle window);
    void LoadUserLogData();
    // Stops the worker (aborting a transfer in progress) and lets it go;
    // later requests are dropped with a log line.
    void ReleaseThread();
    bool HasWorker() const;

    // Any thread.
    bool HasUserId() const;
    bool IsServerAddressSet() const { return m_serverAddressSet.load(); }
    void SetServerAddressSet() { m_serverAddressSet.store(true); }
    // A worker held back by an outage tries the new address at once.
    void OnServerAddressChanged();
    void ClearEventsRequested() { m_eventsRequested.store(false); }
    bool AreEventsRequested() const { return m_eventsRequested.load(); }
    WndHandle GetWindow() const { return m_window.load(); }
    CloudSettings& GetSettings() { return m_settings; }
    // Posts to the worker, when one runs; false otherwise.
    bool PostToWorker(unsigned message);
    // A new receiver of the online feed for this cloud work (worker thread).
    std::shared_ptr<AlertReceiver> MakeAlertReceiver();

    // The cloud messages 1575 and 1578 to 1583; false for any other.
    bool ProcessMessage(const Msg& message);

    // Request builders; the url is the base address and the kind's path.
    void AddRequest(const std::wstring& url, const std::wstring& body, int kind);
    void AddPriorityRequest(const std::wstring& url, int kind);
    void RequestUser();   // also on the worker thread
    void RequestCloudToken(bool atFront);
    void RequestUserCloudData();
    void RequestAllAlerts();
    void RequestAlertEvents();
    void AddAlert(const std::wstring& requestXml);
    void EditAlert(const std::wstring& requestXml, int serverId);
    void DeleteAlerts(const std::vector<int>& ids);
    void ChangeUserEmail(const std::wstring& address);
    void ChangeUserTelNumber(const std::wstring& number);
    void RequestChangeEmailError();
    void RequestChangeTelNumberError();
    void SendTelNumberToken(const std::wstring& code);
    void ChangeCloudAlertNotifications(int bits, bool once);

    // The answer of a request, on the main thread.
    void OnAnswer(const std::wstring& text, int kind, int status);

    const CloudUserLogData& GetUserData() const { return m_userData; }
    std::shared_ptr<CloudHttpThread> Worker() const;

private:
    void OnUserAnswer(const std::wstring& text);
    void OnTokenAnswer(const std::wstring& text);
    void OnUserCloudDataAnswer(const std::wstring& text);
    void OnAllAlertsAnswer(const std::wstring& text);
    void OnAlertEventsAnswer(const std::wstring& text);
    void OnChangeEmailAnswer(int status);
    void OnChangeTelNumberAnswer(int status);
    void OnContactChangeErrorAnswer();
    // A contact change that did not reach the service (or that it could not
    // serve): told, and the user data read again.
    void OnContactChangeNotReached(int kind, int status);
    void OnTelNumberTokenAnswer(int status);
    void OnFailedAnswer(int kind, int status);
    void Acknowledge();
    void CopyUserDataToWorker();
    std::wstring Base() const;

    CloudSettings& m_settings;
    CloudAlertManager& m_alerts;
    CloudTimings m_timings;
    CloudUserLogData m_userData;
    bool m_firstTokenPending = true;
    bool m_changeNotReached = false;
    std::atomic<bool> m_serverAddressSet{false};
    std::atomic<bool> m_eventsRequested{false};
    std::atomic<WndHandle> m_window{};
    // The answer being handled (its number, for the acknowledgement).
    unsigned m_answerSerial = 0;

    mutable std::mutex m_workerMutex;
    std::shared_ptr<CloudHttpThread> m_worker;
};
