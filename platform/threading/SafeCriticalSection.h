#pragma once
#include <chrono>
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

    void ReportLongWait(const Place& waiter, const Place& holder) const;

    const std::wstring m_name;
    // A re-entrant lock made of a plain one, so that a waiter can read the
    // holder's place consistently and wait with a time limit.
    std::mutex m_state;
    std::condition_variable m_released;
    std::thread::id m_owner;
    int m_depth = 0;
    int m_waiters = 0;
    Place m_holder;   // the place of the outermost hold
};
