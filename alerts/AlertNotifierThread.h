#pragma once
#include "platform/threading/OEvent.h"
#include "platform/threading/OThread.h"

#include <atomic>
#include <mutex>
#include <string>

// Base of the threads that carry alert notifications (mail, sound): the
// thread starts on first use, sleeps on a manual-reset wake event and ends
// on Stop. Neither it nor its subclasses touch a window. A subclass calls
// Stop in its destructor, before its own members go.
class AlertNotifierThread : public OThread {
public:
    // When started: asks the thread to end, wakes it, gives it what
    // WhileStopping allows and waits for it.
    void Stop();

protected:
    explicit AlertNotifierThread(std::wstring name);

    // Starts the thread unless it runs; any thread.
    void EnsureStarted();
    void Wake() { m_wakeEvent.Set(); }
    void ResetWake() { m_wakeEvent.Reset(); }
    // Waits for a wake-up; false when it was the stop request.
    bool WaitForWake();
    bool IsStopRequested() const { return m_stopRequested; }
    // Between the stop request and the wait for the thread: a subclass whose
    // work may hang ends it here.
    virtual void WhileStopping() {}

private:
    std::atomic<bool> m_stopRequested{false};
    OEvent m_wakeEvent{true, false};
    std::mutex m_startMutex;   // the worker and the cloud thread may both start it
};
