#pragma once
#include "platform/ui/Msg.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

class IUIBackend;
class Wnd;

// The message loop of the UI thread: the queue other threads post into,
// window timers, and the idle pass that updates the controls of every
// visible window through their command targets.
//
// The thread that makes the loop is its UI thread. With a backend the
// window system drives the loop; without one a test pumps it
// (PumpUntilIdle, RunFor). A manual clock moves only in RunFor, so timers
// can be tested without waiting.
//
// Posted messages are dispatched in the order posted, before due timers.
// Each message first passes PreTranslateMessage of its window and that
// window's ancestors. Messages for windows destroyed meanwhile are dropped.
class UILoop {
public:
    using Clock = std::chrono::steady_clock;
    enum class TimeSource { Steady, Manual };

    explicit UILoop(TimeSource timeSource = TimeSource::Steady);
    ~UILoop();
    UILoop(const UILoop&) = delete;
    UILoop& operator=(const UILoop&) = delete;

    // The process's loop, or null. Other threads must not keep it: it may
    // end at any time; they post through PostToMainWindow.
    static UILoop* Current();
    // Posts to the main window of the process's loop; false when there is
    // no loop or no main window yet. Any thread: the loop cannot end while
    // the message is being posted.
    static bool PostToMainWindow(unsigned message, WParam wParam, LParam lParam);

    bool IsUIThread() const { return std::this_thread::get_id() == m_thread; }
    Clock::time_point Now() const;

    // Any thread; false when the window does not exist.
    bool PostMessage(WndHandle window, unsigned message, WParam wParam, LParam lParam);
    // Posted ahead of every message waiting, for a request that must not
    // queue behind a backlog (a close request at logout).
    bool PostUrgentMessage(WndHandle window, unsigned message, WParam wParam, LParam lParam);
    // The program's main window, which other threads and plug-ins post
    // their messages to; a null handle before it exists. Any thread.
    void SetMainWindow(WndHandle window) { m_mainWindow.store(window); }
    WndHandle GetMainWindow() const { return m_mainWindow.load(); }

    // The rest on the UI thread only.
    void SetBackend(IUIBackend* backend);
    IUIBackend* GetBackend() const { return m_backend; }

    // Ends the loop: the backend stops, RunFor returns.
    void PostQuitMessage(int exitCode);
    bool IsQuitRequested() const { return m_quit.has_value(); }
    int GetExitCode() const { return m_quit.value_or(0); }
    // The exit code of the quit that ended a run, which it takes: the loop
    // can run a program again (tests start one twice on the same loop).
    int TakeQuit() { return std::exchange(m_quit, std::nullopt).value_or(0); }

    // A timer of the window: WM_TIMER with `id` every `elapse` (at least
    // 10 ms). Expiries never pile up: a late timer fires once.
    bool SetTimer(WndHandle window, unsigned id, std::chrono::milliseconds elapse);
    bool KillTimer(WndHandle window, unsigned id);
    void KillTimers(WndHandle window);
    std::optional<Clock::time_point> NextTimerDue() const;

    // Pre-translation, then the window procedure. Input from the window
    // system comes in here too.
    void Dispatch(const Msg& message);
    // Hooks see each message Dispatch gets before anything else does, the
    // latest added first; true swallows the message. The kit's global mouse
    // and keyboard watchers are hooks.
    using MessageHook = std::function<bool(const Msg&)>;
    int AddMessageHook(MessageHook hook);
    void RemoveMessageHook(int id);
    // Each answers how many messages it dispatched. ProcessPosted goes on
    // until none is left; ProcessWaitingPosts dispatches only those waiting
    // when it starts, so that the window system's input and timers come
    // between them and the ones posted meanwhile (which wake the backend).
    int ProcessPosted();
    int ProcessWaitingPosts();
    int FireDueTimers();
    // The idle pass: every visible window, top-level windows in creation
    // order and each window before its children, gets OnUpdateCmdUI with
    // its top-level window as command target.
    void RunIdle();
    // An idle pass was asked for and has not run since.
    bool IsIdleRequested() const { return m_idleRequested; }

    // A nested loop for a modal window: pumps until EndModalLoop, the
    // window's destruction (-1) or PostQuitMessage (-1), and answers the
    // code. Meanwhile key and mouse input reaches only the window, its
    // children and the windows it owns. With a backend the window system
    // runs the loop; without one it is pumped here: the modal hook runs
    // after each pass, so that a test can drive the window, and answers
    // whether it has more to do; on a manual clock the loop jumps to the
    // next timer. When nothing could end it any more (no timer, and the
    // hook has nothing more to do, or there is no hook on a manual clock)
    // it ends with -1 instead of waiting for ever.
    int RunModalLoop(Wnd& window);
    // Ends the innermost modal loop with `code`.
    void EndModalLoop(int code);
    bool IsInModalLoop() const { return !m_modal.empty(); }
    // The window of the innermost modal loop, or null.
    Wnd* GetModalWindow() const;
    using ModalHook = std::function<bool(Wnd& modalWindow)>;
    void SetModalHook(ModalHook hook) { m_modalHook = std::move(hook); }
    bool HasModalHook() const { return static_cast<bool>(m_modalHook); }

    // Manual pumping: posted messages and due timers until none is left,
    // then the idle pass, again while the idle pass posted more.
    int PumpUntilIdle();
    // Pumps for `duration` of the loop's clock: a manual clock jumps from
    // timer to timer, a steady one waits for posts and timers.
    void RunFor(std::chrono::milliseconds duration);

private:
    using TimerKey = std::pair<WndHandle, unsigned>;
    struct Timer {
        Clock::duration period;
        Clock::time_point due;
    };

    struct Modal {
        WndHandle window;
        std::optional<int> result;
    };

    bool Post(const Msg& message, bool urgent);
    bool PopPosted(Msg& message);
    bool IsModalEnded(std::size_t depth) const;
    void PumpModal(std::size_t depth);
    bool IsBlockedByModal(const Wnd& window, unsigned message) const;
    bool HasPosted();
    void RequestIdle();
    void TimersChanged();

    const std::thread::id m_thread;
    std::atomic<WndHandle> m_mainWindow{};
    const TimeSource m_timeSource;
    Clock::time_point m_manualNow;
    IUIBackend* m_backend = nullptr; // written under m_mutex, read there by other threads
    std::optional<int> m_quit;
    bool m_idleRequested = false;
    std::map<TimerKey, Timer> m_timers;
    std::vector<Modal> m_modal; // innermost last
    ModalHook m_modalHook;
    std::vector<std::pair<int, MessageHook>> m_hooks;
    int m_lastHookId = 0;

    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<Msg> m_queue; // guarded by m_mutex
    bool m_wakePending = false; // guarded by m_mutex
};
