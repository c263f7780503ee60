#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// A named worker thread whose body is Execute.
//
// Run creates the thread behind a closed start gate: nothing of the thread's
// own code runs until ResumeThread. PauseThread closes the gate again; the
// thread waits at its next pause point (WaitWhilePaused), never inside its
// work, and never by suspending the thread. Stop asks the thread to end,
// lets it through any gate and waits for it; it always returns, whether the
// thread runs, is paused or was never resumed, and may be called again.
//
// A subclass whose thread uses the subclass's members calls Stop in its own
// destructor, before those members go. The object must not be destroyed by
// its own thread.
class OThread {
public:
    explicit OThread(std::wstring name);
    virtual ~OThread();
    OThread(const OThread&) = delete;
    OThread& operator=(const OThread&) = delete;

    // Creates the thread paused. False when a thread runs already or the
    // system gives no thread (logged).
    bool Run();
    void ResumeThread();
    void PauseThread();
    // On the thread itself Stop only asks; the thread ends when its body
    // returns.
    void Stop();

    // Run was called and Stop not yet.
    bool IsStarted() const;
    // Stop was asked for, or the thread's body has ended.
    bool IsStopping() const;
    bool IsPaused() const;
    bool IsCurrentThread() const;
    const std::wstring& GetName() const { return m_name; }

protected:
    virtual void Execute() = 0;

    // Blocks while the thread is paused; false when it is being stopped.
    bool WaitWhilePaused();
    // Waits up to `timeout` for a stop request; true when one came.
    bool WaitForStop(std::chrono::milliseconds timeout);

    // Runs `work`; an exception it throws is logged under the thread's name
    // and `function`, and the result is false.
    bool RunGuarded(const wchar_t* function, const std::function<void()>& work) const;

    // The lock of the thread's state and its signal. A subclass guards its
    // own wait conditions with the same lock, so that a stop, a pause or a
    // resume wakes its waits too. The Locked queries need the lock held.
    std::mutex& StateMutex() const { return m_stateMutex; }
    std::condition_variable& StateChanged() const { return m_stateChanged; }
    bool IsStopRequestedLocked() const { return m_stopRequested; }
    bool IsPausedLocked() const { return m_paused; }
    // A thread whose body ended counts as stopped until it is run again.
    void MarkEndedLocked() { m_stopRequested = true; }

private:
    void ThreadMain();
    void SetPaused(bool paused);

    const std::wstring m_name;
    mutable std::mutex m_stateMutex;
    mutable std::condition_variable m_stateChanged;
    bool m_paused = true;
    bool m_stopRequested = false;

    std::mutex m_threadMutex;   // serialises Run and the join of Stop
    std::thread m_thread;
    std::atomic<std::thread::id> m_threadId{};
    std::atomic<bool> m_started{false};
};
