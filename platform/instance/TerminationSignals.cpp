#include "platform/instance/TerminationSignals.h"

#include "platform/ui/UILoop.h"
#include "platform/ui/WindowMessages.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};
constexpr char kStop = 0;

std::atomic<int> g_writeEnd{-1};
struct sigaction g_previous[std::size(kSignals)];

void OnSignal(int signal)
{
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    const int fd = g_writeEnd.load();
    if (fd >= 0)
        [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(UILoop& loop) : m_loop(loop)
{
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
    if (IsRequested())
        PostClose();
}

void TerminationSignals::Watch()
{
    for (;;) {
        char byte = kStop;
        const ssize_t received = read(m_pipe[0], &byte, 1);
        if (received < 0 && errno == EINTR)
            continue;
        if (received <= 0 || byte == kStop)
            return;
        m_requested = true;
        PostClose();
    }
}

void TerminationSignals::PostClose()
{
    std::lock_guard lock(m_mutex);
    if (m_target != WndHandle{})
        m_loop.PostMessage(m_target, WM_CLOSE, 0, 0);
}
