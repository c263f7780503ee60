#include "alerts/LatestAlertNotification.h"

#include "alerts/IAlertModuleHost.h"
#include "platform/util/UniqueMessage.h"

#include <utility>

void LatestAlertNotification::Show(IAlertModuleHost* host, Notification notification)
{
    {
        std::lock_guard lock(m_mutex);
        m_latest = std::move(notification);
    }
    static const UniqueMessage message(kMessageName);
    if (host)
        host->PostToMainFrame(message);
}

std::optional<LatestAlertNotification::Notification> LatestAlertNotification::TakeLatest()
{
    std::lock_guard lock(m_mutex);
    return std::exchange(m_latest, std::nullopt);
}
