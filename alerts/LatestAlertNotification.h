#pragma once
#include <mutex>
#include <optional>
#include <string>

class IAlertModuleHost;

// The notification popup of a fired alert, shared by local and cloud alerts:
// the latest notification is kept here and the main frame is asked, by the
// registered message, to show it on the UI thread. Any thread may show one.
class LatestAlertNotification {
public:
    static constexpr wchar_t kMessageName[] = L"CloudAlertNotificationPopup_showLatestAlertNotification";
    enum ESource { Local = 0, Cloud = 1 };

    struct Notification {
        std::wstring alertName;
        std::wstring secondText;
        std::wstring valueText;
        int side = 0;   // 0 sell, 1 buy
        int source = Local;
    };

    void Show(IAlertModuleHost* host, Notification notification);
    // The UI thread's handler of the message takes the notification to show.
    std::optional<Notification> TakeLatest();

private:
    std::mutex m_mutex;
    std::optional<Notification> m_latest;
};
