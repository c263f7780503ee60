#pragma once
#include <chrono>
#include <string>

// The single-instance lock: an exclusive flock on "<name>.lock" in the
// per-user runtime folder. The kernel drops it when the process dies, so a
// crashed instance never blocks the next start. Kept until destruction.
class AppRunningDetector {
public:
    enum class State {
        Owned,         // this process holds the lock
        HeldByOther,   // another instance runs
        Failed         // no lock could be taken; the reason is in GetError
    };

    // `folder` empty: no usable runtime folder, every Acquire fails.
    AppRunningDetector(const std::wstring& folder, const std::wstring& name);
    ~AppRunningDetector();
    AppRunningDetector(const AppRunningDetector&) = delete;
    AppRunningDetector& operator=(const AppRunningDetector&) = delete;

    // Takes the lock when it is free; asking again answers the same.
    State Acquire();
    // Takes the lock as soon as the instance that holds it lets it go, within
    // `bound`; HeldByOther when it still holds it then.
    State AcquireWithin(std::chrono::milliseconds bound);
    bool IsAppRunning() { return Acquire() == State::HeldByOther; }

    const std::wstring& GetError() const { return m_error; }
    const std::wstring& GetFolder() const { return m_folder; }
    // The hand-off socket of the instance that holds the lock.
    std::wstring GetSocketPath() const;

private:
    std::wstring m_folder;
    std::wstring m_name;
    std::wstring m_error;
    int m_fd = -1;
};
