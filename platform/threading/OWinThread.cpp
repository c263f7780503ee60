/*
 * Turns the worker thread into a message loop with timers. Execute calls InitInstance, then takes
 * messages from NextMessage and hands them to ProcessMessage until a stop, and ends with
 * ExitInstance. Other threads add to the queue and the timer map under the base class's state
 * mutex and signal its condition variable, so a post, a new timer, a pause and a stop all wake the
 * same wait.
 */
#include "platform/threading/OWinThread.h"

#include <algorithm>
#include <atomic>

namespace {

constexpr std::chrono::milliseconds MinimumTimerElapse{10};

unsigned NewTimerId()
{
    static std::atomic<unsigned> lastId{0};
    unsigned id = ++lastId;
    // The counter wraps to 0 after the largest unsigned value; 0 is skipped because it is never a
    // valid id.
    while (id == 0)
        id = ++lastId;
    return id;
}

} // namespace

OWinThread::OWinThread(std::wstring name) : OThread(std::move(name)) {}

OWinThread::~OWinThread()
{
    // Joins the thread while the queue and the timers still exist; the base destructor would do so
    // only after they are gone.
    Stop();
}

bool OWinThread::CreateInternal(int /*priority*/, unsigned creationFlags)
{
    if (!Run())
        return false;
    if ((creationFlags & CreateSuspended) == 0)
        ResumeThread();
    return true;
}

bool OWinThread::PostThreadMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    {
        std::lock_guard lock(StateMutex());
        if (IsStopRequestedLocked())
            return false;
        m_queue.push_back({message, wParam, lParam});
    }
    StateChanged().notify_all();
    return true;
}

unsigned OWinThread::SetThreadTimer(std::chrono::milliseconds elapse)
{
    const auto period = std::max(elapse, MinimumTimerElapse);
    const unsigned id = NewTimerId();
    {
        std::lock_guard lock(StateMutex());
        m_timers[id] = {period, std::chrono::steady_clock::now() + period};
    }
    // The thread may be asleep with no deadline or until a later timer; waking it makes it work
    // out the wait again with the new one.
    StateChanged().notify_all();
    return id;
}

bool OWinThread::KillThreadTimer(unsigned timerId)
{
    std::lock_guard lock(StateMutex());
    return m_timers.erase(timerId) > 0;
}

bool OWinThread::InitInstance()
{
    return true;
}

int OWinThread::ExitInstance()
{
    return 0;
}

bool OWinThread::ProcessMessage(const Message& /*message*/)
{
    return false;
}

void OWinThread::Execute()
{
    // Stays false when InitInstance throws, so an exception counts as a refusal.
    bool initialised = false;
    RunGuarded(L"OWinThread::InitInstance", [&] { initialised = InitInstance(); });
    if (initialised) {
        Message message;
        // An exception from one message is logged by RunGuarded and the loop goes on with the
        // next.
        while (NextMessage(message))
            RunGuarded(L"OWinThread::ProcessMessage", [&] { ProcessMessage(message); });
    }
    RunGuarded(L"OWinThread::ExitInstance", [&] { ExitInstance(); });
    // The end is marked and the queue emptied under one lock, so no message can slip in between
    // and be left for a later run.
    std::lock_guard lock(StateMutex());
    MarkEndedLocked();
    m_queue.clear();
    m_timers.clear();
}

bool OWinThread::NextMessage(Message& message)
{
    std::unique_lock lock(StateMutex());
    for (;;) {
        if (IsStopRequestedLocked())
            return false;
        if (!IsPausedLocked()) {
            if (!m_queue.empty()) {
                message = m_queue.front();
                m_queue.pop_front();
                return true;
            }
            if (TakeDueTimer(std::chrono::steady_clock::now(), message))
                return true;
        }
        // While paused, a due timer must not set the deadline: the wait would return at once and
        // the loop would spin. Without timers EarliestTimer gives end(), which must not be
        // dereferenced.
        if (IsPausedLocked() || m_timers.empty())
            StateChanged().wait(lock);
        else
            StateChanged().wait_until(lock, EarliestTimer()->second.due);
    }
}

// Needs StateMutex held. The most overdue timer goes first, so a short
// period cannot starve a longer one.
bool OWinThread::TakeDueTimer(std::chrono::steady_clock::time_point now, Message& message)
{
    const auto earliest = EarliestTimer();
    if (earliest == m_timers.end() || earliest->second.due > now)
        return false;
    // Counted from now, not from the missed time: a 100 ms timer due at 1000 but taken at 1350 is
    // next due at 1450, and the expiries between are dropped.
    earliest->second.due = now + earliest->second.period;
    message = {TimerMessage, earliest->first, 0};
    return true;
}

// Needs StateMutex held.
std::map<unsigned, OWinThread::Timer>::iterator OWinThread::EarliestTimer()
{
    return std::min_element(m_timers.begin(), m_timers.end(),
                            [](const auto& a, const auto& b) { return a.second.due < b.second.due; });
}
