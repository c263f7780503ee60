#pragma once
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

class IAlertModuleHost;

// The notification popups of fired alerts, shared by local and cloud
// alerts: notifications wait here, oldest first, and the main frame is
// asked, by the registered message, to show them on the UI thread. Any
// thread may add one. The queue is bounded: when it is full the oldest
// waiting notification gives way.
class LatestAlertNotification {
public:
    static constexpr wchar_t kMessageName[] = L"CloudAlertNotificationPopup_showLatestAlertNotification";
    static constexpr std::size_t kMaxWaiting = 32;
    enum ESource { Local = 0, Cloud = 1 };

    struct Notification {
        std::wstring alertName;
        std::wstring secondText;
        std::wstring valueText;
        int side = 0;   // 0 sell, 1 buy
        int source = Local;
    };

    void Show(IAlertModuleHost* host, Notification notification);
    // The UI thread takes the oldest waiting notification.
    std::optional<Notification> TakeNext();
    // Puts a notification back at the front (no room for it yet).
    void PutBack(Notification notification);
    std::size_t WaitingCount();

private:
    std::mutex m_mutex;
    std::deque<Notification> m_waiting;
};
