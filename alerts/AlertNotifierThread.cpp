#include "alerts/AlertNotifierThread.h"

AlertNotifierThread::AlertNotifierThread(std::wstring name) : OThread(std::move(name)) {}

void AlertNotifierThread::EnsureStarted() {
    std::lock_guard lock(m_startMutex);
    if (IsStarted())
        return;
    m_stopRequested = false;
    m_wakeEvent.Reset();
    if (Run())
        ResumeThread();
}

void AlertNotifierThread::Stop() {
    std::lock_guard lock(m_startMutex);
    if (!IsStarted())
        return;
    m_stopRequested = true;
    m_wakeEvent.Set();
    WhileStopping();
    OThread::Stop();
}

// A stop that came while the thread worked may have had its wake-up reset
// by the thread: the flag is looked at before waiting.
bool AlertNotifierThread::WaitForWake() {
    if (m_stopRequested)
        return false;
    m_wakeEvent.Wait();
    return !m_stopRequested;
}
