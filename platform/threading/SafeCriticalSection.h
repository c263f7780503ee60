#pragma once
#include <chrono>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// A named lock that the thread holding it may take again. It remembers the
// place (source, function, line) of its outermost hold, so a thread that
// waits for it longer than the report threshold writes one warning to the
// log naming the lock, its own place and the holder's place, then keeps
// waiting. Take it through SafeAutoLock.
class SafeCriticalSection {
public:
    explicit SafeCriticalSection(std::wstring name);
    SafeCriticalSection(const SafeCriticalSection&) = delete;
    SafeCriticalSection& operator=(const SafeCriticalSection&) = delete;

    const std::wstring& GetName() const { return m_name; }

    // The place texts must outlive the hold (string literals).
    void Lock(const wchar_t* source, const wchar_t* function, int line);
    void Unlock();

    // How long a wait lasts before it is reported; 10 s unless set.
    static void SetWaitReportThreshold(std::chrono::milliseconds threshold);

private:
    struct Place {
        const wchar_t* source = nullptr;
        const wchar_t* function = nullptr;
        int line = 0;
    };

    void WaitForLock(const Place& waiter);
    void ReportLongWait(const Place& waiter, const Place& holder) const;

    const std::wstring m_name;
    // The lock itself; a free one costs one atomic step to take and one to
    // give back. Re-entry is told by the owner's id, which only the owner
    // writes. Waiters sleep on m_released (under m_waitMutex) with a time
    // limit, so that a long wait can be reported.
    std::mutex m_mutex;
    std::atomic<std::thread::id> m_owner{};
    std::mutex m_waitMutex;
    std::condition_variable m_released;
    std::atomic<int> m_waiters{0};
    int m_depth = 0;   // the owner's alone
    // The place of the outermost hold, read by a waiter for its report.
    std::atomic<const wchar_t*> m_holderSource{nullptr};
    std::atomic<const wchar_t*> m_holderFunction{nullptr};
    std::atomic<int> m_holderLine{0};
};
