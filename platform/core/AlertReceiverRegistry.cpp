/*
 * Keeps one shared receiver behind a mutex and makes both notifications with that mutex held, so
 * Set waits for a running call to end before it swaps the pointer.
 */
#include "platform/core/AlertReceiverRegistry.h"

#include "platform/core/AlertReceiver.h"

#include <utility>

void AlertReceiverRegistry::Set(std::shared_ptr<AlertReceiver> receiver)
{
    std::shared_ptr<AlertReceiver> old;
    {
        std::lock_guard lock(m_mutex);
        old = std::exchange(m_receiver, std::move(receiver));
    }
    // The old receiver may go here, outside the lock.
}

bool AlertReceiverRegistry::HasReceiver() const
{
    std::lock_guard lock(m_mutex);
    return m_receiver != nullptr;
}

bool AlertReceiverRegistry::NotifyNewAlertEvent(const AlertEventGenerate& record)
{
    std::lock_guard lock(m_mutex);
    if (!m_receiver)
        return false;
    // The mutex is held here: a receiver that called Set, HasReceiver or a Notify method from this
    // call would lock a std::mutex its own thread already owns.
    m_receiver->OnNewAlertEvent(record);
    return true;
}

bool AlertReceiverRegistry::NotifyAlertsModified()
{
    std::lock_guard lock(m_mutex);
    if (!m_receiver)
        return false;
    m_receiver->OnAlertsModified();
    return true;
}
