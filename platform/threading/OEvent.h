#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>

// A signal one thread waits for and another sets, with manual or automatic
// reset. A manual-reset event stays set until Reset; an auto-reset event is
// reset by the one wait that sees it set.
class OEvent {
public:
    explicit OEvent(bool manualReset = true, bool signalled = false);
    OEvent(const OEvent&) = delete;
    OEvent& operator=(const OEvent&) = delete;

    void Set();
    void Reset();
    bool IsSet() const;

    void Wait();
    // False when the time-out passed with the event not set.
    bool Wait(std::chrono::milliseconds timeout);

private:
    bool TakeSignal();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    const bool m_manualReset;
    bool m_signalled;
};
