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
    OThread::Stop();
}

bool AlertNotifierThread::WaitForWake() {
    m_wakeEvent.Wait();
    return !m_stopRequested;
}
