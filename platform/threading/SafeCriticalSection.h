#pragma once
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

// A named lock that the thread holding it may take again. It remembers the
// place (source, function, line) of its outermost hold, so a thread that
// waits for it longer than the report threshold writes one warning to the
// log naming the lock, its own place and the holder's place, then keeps
// waiting. Take it through SafeAutoLock.
//
// The alerts' worker and the data threads take these locks for every value,
// so a free lock costs one atomic operation to take and one to let go, and
// taking it again on the holding thread none.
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

    // True when the lock came free within a few microseconds and was taken.
    bool TakeAfterSpinning();
    void TakeAfterWaiting(const Place& waiter);
    void ReportLongWait(const Place& waiter, const Place& holder) const;

    const std::wstring m_name;
    std::timed_mutex m_mutex;
    // Written by the holder alone; another thread can only ever read its own
    // id here when it holds the lock itself.
    std::atomic<std::thread::id> m_owner{};
    int m_depth = 0;   // the holder's
    // The place of the outermost hold, read by a waiter for its report.
    std::atomic<const wchar_t*> m_holderSource{nullptr};
    std::atomic<const wchar_t*> m_holderFunction{nullptr};
    std::atomic<int> m_holderLine{0};
};
