#pragma once
#include "platform/ui/Msg.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

class UILoop;

// SIGTERM and SIGINT close the main window the way its Close command does,
// so the session is saved: the signal handler only writes to a pipe, and a
// watcher thread posts WM_CLOSE to the window on the UI loop. A signal that
// comes before the window exists is kept and posted once it is set; the
// start-up asks IsRequested to end early. One object per process.
//
// A window that has not closed within `closeGrace` of the first signal (a
// UI thread busy for minutes) does not keep the process alive: the signal's
// default action then ends it.
class TerminationSignals {
public:
    static constexpr std::chrono::milliseconds kCloseGrace{10000};

    explicit TerminationSignals(UILoop& loop, std::chrono::milliseconds closeGrace = kCloseGrace);
    // Restores the earlier handlers.
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    bool IsInstalled() const { return m_watcher.joinable(); }
    // Any thread; a null handle stops the posting (window gone).
    void SetCloseTarget(WndHandle window);
    bool IsRequested() const { return m_requested.load(); }

private:
    void Watch();
    void PostClose();

    UILoop& m_loop;
    const std::chrono::milliseconds m_closeGrace;
    int m_pipe[2] = {-1, -1};
    std::thread m_watcher;
    std::atomic<bool> m_requested{false};
    std::mutex m_mutex;
    WndHandle m_target{}; // guarded by m_mutex
};
