#pragma once
#include "platform/threading/SafeCriticalSection.h"

// Holds a SafeCriticalSection for its scope and names the place that holds
// it: the source (file), the function as class and method, and the line.
// The texts must outlive the lock (string literals).
class SafeAutoLock {
public:
    SafeAutoLock(SafeCriticalSection& section, const wchar_t* source, const wchar_t* function, int line);
    ~SafeAutoLock();
    SafeAutoLock(const SafeAutoLock&) = delete;
    SafeAutoLock& operator=(const SafeAutoLock&) = delete;

    // Releases the lock before the end of the scope; later calls do nothing.
    void Unlock();

private:
    SafeCriticalSection& m_section;
    bool m_locked = true;
};

#define SAFE_AUTO_LOCK_NAME_(line) safeAutoLock_##line
#define SAFE_AUTO_LOCK_NAME(line) SAFE_AUTO_LOCK_NAME_(line)
// Holds `section` until the end of the scope, with this file and line as the
// place: SAFE_AUTO_LOCK(m_lock, L"AlertsListManager::InsertAlert");
#define SAFE_AUTO_LOCK(section, function) \
    SafeAutoLock SAFE_AUTO_LOCK_NAME(__LINE__)((section), L"" __FILE__, (function), __LINE__)
