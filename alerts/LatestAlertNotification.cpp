/*
 * Carries notifications from the firing threads to the UI thread through a deque under a mutex:
 * Show appends and then posts a message, TakeNext takes from the front, and PutBack returns one
 * there, which keeps the order.
 */
#include "alerts/LatestAlertNotification.h"

#include "alerts/IAlertModuleHost.h"
#include "platform/util/UniqueMessage.h"

#include <utility>

void LatestAlertNotification::Show(IAlertModuleHost* host, Notification notification)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_waiting.size() >= kMaxWaiting)
            m_waiting.pop_front();
        m_waiting.push_back(std::move(notification));
    }
    // The block above has released the mutex, so the host is called without it.
    static const UniqueMessage message(kMessageName);
    if (host)
        host->PostToMainFrame(message);
}

std::optional<LatestAlertNotification::Notification> LatestAlertNotification::TakeNext()
{
    std::lock_guard lock(m_mutex);
    if (m_waiting.empty())
        return std::nullopt;
    Notification next = std::move(m_waiting.front());
    m_waiting.pop_front();
    return next;
}

void LatestAlertNotification::PutBack(Notification notification)
{
    std::lock_guard lock(m_mutex);
    // If the queue filled up meanwhile, the returned notification is dropped: it is the oldest,
    // the one Show would give up too.
    if (m_waiting.size() < kMaxWaiting)
        m_waiting.push_front(std::move(notification));
}

std::size_t LatestAlertNotification::WaitingCount()
{
    std::lock_guard lock(m_mutex);
    return m_waiting.size();
}
