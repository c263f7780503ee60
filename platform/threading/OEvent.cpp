/*
 * Implements the event as a flag under a mutex, with a condition variable to wake the waiters.
 * Both waits end in TakeSignal before they let go of the lock.
 */
#include "platform/threading/OEvent.h"

OEvent::OEvent(bool manualReset, bool signalled)
    : m_manualReset(manualReset), m_signalled(signalled) {}

void OEvent::Set()
{
    {
        std::lock_guard lock(m_mutex);
        m_signalled = true;
    }
    m_changed.notify_all();
}

void OEvent::Reset()
{
    std::lock_guard lock(m_mutex);
    m_signalled = false;
}

bool OEvent::IsSet() const
{
    std::lock_guard lock(m_mutex);
    return m_signalled;
}

void OEvent::Wait()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_signalled; });
    TakeSignal();
}

bool OEvent::Wait(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    if (!m_changed.wait_for(lock, timeout, [this] { return m_signalled; }))
        return false;
    return TakeSignal();
}

// Called with the lock held and the event set.
bool OEvent::TakeSignal()
{
    // Because the lock is still held, one Set on an auto-reset event lets a single waiter through;
    // the others find the flag down again.
    if (!m_manualReset)
        m_signalled = false;
    return true;
}
