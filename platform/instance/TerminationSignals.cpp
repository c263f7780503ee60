/*
 * Carries a signal from its handler to the UI loop through a pipe. OnSignal writes the signal
 * number as one byte; Watch reads it on its own thread, marks the request and lets PostClose queue
 * WM_CLOSE for the current target. The first signal also starts a deadline, and EndProcess runs if
 * that passes while the watcher still waits. Destroying the object ends the watcher, and the
 * deadline with it.
 */
#include "platform/instance/TerminationSignals.h"

#include "platform/ui/UILoop.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <poll.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};
constexpr char kStop = 0;

std::atomic<int> g_writeEnd{-1};
struct sigaction g_previous[std::size(kSignals)];

void OnSignal(int signal)
{
    // write may change errno, which the interrupted code may be about to read.
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    const int fd = g_writeEnd.load();
    if (fd >= 0)
        [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
    errno = savedErrno;
}

// The window did not close in time: the signal's default action ends the
// process, as if the program had never caught it.
[[noreturn]] void EndProcess(int signal, std::chrono::milliseconds grace)
{
    std::fprintf(stderr, "Valmoro 4: okno główne nie zamknęło się w ciągu %lld ms od sygnału %d; koniec programu.\n",
                 static_cast<long long>(grace.count()), signal);
    // With OnSignal still in place, the kill would only put another byte in the pipe.
    std::signal(signal, SIG_DFL);
    kill(getpid(), signal);
    std::_Exit(128 + signal);
}

} // namespace

TerminationSignals::TerminationSignals(UILoop& loop, std::chrono::milliseconds closeGrace)
    : m_loop(loop), m_closeGrace(closeGrace)
{
    // Returning here leaves m_watcher without a thread, so IsInstalled is false and the destructor
    // does nothing.
    if (g_writeEnd.load() >= 0 || pipe2(m_pipe, O_CLOEXEC) != 0)
        return;
    // The handler must never block; a full pipe already holds a request.
    fcntl(m_pipe[1], F_SETFL, O_NONBLOCK);
    g_writeEnd = m_pipe[1];
    m_watcher = std::thread([this] { Watch(); });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &action, &g_previous[i]);
}

TerminationSignals::~TerminationSignals()
{
    if (!IsInstalled())
        return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &g_previous[i], nullptr);
    g_writeEnd = -1;
    // Blocking write: the stop byte must arrive even behind a full pipe.
    fcntl(m_pipe[1], F_SETFL, 0);
    [[maybe_unused]] const ssize_t written = write(m_pipe[1], &kStop, 1);
    m_watcher.join();
    close(m_pipe[0]);
    close(m_pipe[1]);
}

void TerminationSignals::SetCloseTarget(WndHandle window)
{
    {
        std::lock_guard lock(m_mutex);
        m_target = window;
    }
    // Watch sets the flag before it reads the target, and here the target is set before the flag
    // is read, so a signal arriving in between is posted by at least one side.
    if (IsRequested())
        PostClose();
}

void TerminationSignals::Watch()
{
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> deadline;
    int firstSignal = SIGTERM;
    for (;;) {
        int timeout = -1;
        if (deadline) {
            // Rounded up, so 0.4 ms left waits 1 ms and poll does not time out early. A passed
            // deadline is clamped to 0, because a negative timeout would wait forever.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
            timeout = static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
        }
        pollfd entry{m_pipe[0], POLLIN, 0};
        const int ready = poll(&entry, 1, timeout);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return;
        if (ready == 0) {
            EndProcess(firstSignal, m_closeGrace);
            return;
        }
        char byte = kStop;
        const ssize_t received = read(m_pipe[0], &byte, 1);
        if (received < 0 && errno == EINTR)
            continue;
        if (received <= 0 || byte == kStop)
            return;
        // Later signals post WM_CLOSE again but do not extend the deadline.
        if (!deadline) {
            deadline = Clock::now() + m_closeGrace;
            firstSignal = byte;
        }
        m_requested = true;
        PostClose();
    }
}

void TerminationSignals::PostClose()
{
    // Held while posting, so once SetCloseTarget returns nothing more is posted to the former
    // window.
    std::lock_guard lock(m_mutex);
    if (m_target != WndHandle{})
        m_loop.PostUrgentMessage(m_target, WM_CLOSE, 0, 0);
}
