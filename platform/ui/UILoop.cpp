/*
 * Queues messages for windows, keeps their timers and runs modal loops. Posted messages and
 * expired timers both go through Dispatch, which routes input, drops what a modal window blocks,
 * and then offers the message to the hooks, to PreTranslateMessage and at last to the window
 * procedure. m_mutex guards the queue and the wake flag, which other threads reach by posting;
 * timers, hooks and the modal stack have no lock and belong to the UI thread. Handlers may destroy
 * windows, so handles are kept across calls and looked up again before each use.
 */
#include "platform/ui/UILoop.h"

#include "platform/ui/IUIBackend.h"
#include "platform/ui/InputState.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

std::atomic<UILoop*> currentLoop{nullptr};
// Held while the current loop is replaced and while another thread posts to
// it, so a loop never ends under a post.
std::mutex currentLoopMutex;

constexpr std::chrono::milliseconds MinimumTimerElapse{10};

std::vector<WndHandle> HandlesOf(const std::vector<Wnd*>& windows)
{
    std::vector<WndHandle> handles;
    handles.reserve(windows.size());
    for (const Wnd* window : windows)
        handles.push_back(window->GetSafeHwnd());
    return handles;
}

// A hidden window ends the descent, so its children are not updated either. The children's handles
// are copied first because OnUpdateCmdUI may destroy or create windows while the walk goes on.
void UpdateCmdUITree(WndHandle handle, CmdTarget& target)
{
    Wnd* window = Wnd::FromHandle(handle);
    if (!window || !window->IsWindowVisible())
        return;
    window->OnUpdateCmdUI(target);
    for (WndHandle child : HandlesOf(window->GetChildren()))
        UpdateCmdUITree(child, target);
}

// The window and its ancestors, innermost first.
std::vector<WndHandle> PreTranslateChain(Wnd* window)
{
    // Taken in full before the first handler runs: a PreTranslateMessage that destroys a window
    // would otherwise break the walk through the parents.
    std::vector<WndHandle> chain;
    for (; window; window = window->GetParent())
        chain.push_back(window->GetSafeHwnd());
    return chain;
}

} // namespace

UILoop::UILoop(TimeSource timeSource)
    : m_thread(std::this_thread::get_id()), m_timeSource(timeSource), m_manualNow(Clock::now())
{
    const std::lock_guard lock(currentLoopMutex);
    currentLoop = this;
}

UILoop::~UILoop()
{
    const std::lock_guard lock(currentLoopMutex);
    UILoop* self = this;
    // Clears the pointer only if it still names this loop, so a loop created later stays current
    // when an older one ends.
    currentLoop.compare_exchange_strong(self, nullptr);
}

UILoop* UILoop::Current()
{
    return currentLoop.load();
}

bool UILoop::PostToMainWindow(unsigned message, WParam wParam, LParam lParam)
{
    // Held through the post, which takes m_mutex inside it. Code that holds m_mutex must therefore
    // not ask for this lock, or the two orders could deadlock.
    const std::lock_guard lock(currentLoopMutex);
    UILoop* loop = currentLoop.load();
    if (!loop)
        return false;
    const WndHandle window = loop->GetMainWindow();
    return window != WndHandle{} && loop->PostMessage(window, message, wParam, lParam);
}

UILoop::Clock::time_point UILoop::Now() const
{
    return m_timeSource == TimeSource::Manual ? m_manualNow : Clock::now();
}

bool UILoop::PostMessage(WndHandle window, unsigned message, WParam wParam, LParam lParam)
{
    return Post({window, message, wParam, lParam}, false);
}

bool UILoop::PostUrgentMessage(WndHandle window, unsigned message, WParam wParam, LParam lParam)
{
    return Post({window, message, wParam, lParam}, true);
}

bool UILoop::Post(const Msg& posted, bool urgent)
{
    if (!Wnd::IsWindow(posted.hwnd))
        return false;
    {
        // Woken under the lock, so that the backend cannot go away meanwhile.
        std::lock_guard lock(m_mutex);
        if (urgent)
            m_queue.push_front(posted);
        else
            m_queue.push_back(posted);
        // One wake covers a burst: three posts in a row wake the backend once, until a processing
        // pass clears the flag. Wake runs with m_mutex held, and the mutex is not recursive, so
        // Wake must not post or process messages itself.
        if (!m_wakePending && m_backend)
            m_backend->Wake();
        m_wakePending = true;
    }
    m_posted.notify_all();
    return true;
}

void UILoop::SetBackend(IUIBackend* backend)
{
    std::lock_guard lock(m_mutex);
    m_backend = backend;
    // Messages posted before the backend came wait for a wake.
    m_wakePending = false;
    if (m_backend && !m_queue.empty()) {
        m_backend->Wake();
        m_wakePending = true;
    }
}

void UILoop::PostQuitMessage(int exitCode)
{
    m_quit = exitCode;
    if (m_backend)
        m_backend->Quit(exitCode);
}

bool UILoop::PopPosted(Msg& message)
{
    std::lock_guard lock(m_mutex);
    if (m_queue.empty())
        return false;
    message = m_queue.front();
    m_queue.pop_front();
    return true;
}

bool UILoop::HasPosted()
{
    std::lock_guard lock(m_mutex);
    return !m_queue.empty();
}

int UILoop::ProcessPosted()
{
    {
        std::lock_guard lock(m_mutex);
        // Cleared before the first message is taken, so a post that arrives during the pass wakes
        // the backend again and is not left waiting.
        m_wakePending = false;
    }
    int count = 0;
    // One at a time, so that a loop nested in a handler keeps the order.
    for (Msg message; PopPosted(message); ++count)
        Dispatch(message);
    return count;
}

int UILoop::ProcessWaitingPosts()
{
    std::size_t waiting = 0;
    {
        std::lock_guard lock(m_mutex);
        m_wakePending = false;
        waiting = m_queue.size();
    }
    int count = 0;
    // With two messages waiting, a third posted by the first handler stays for the next pass. The
    // queue is still checked each time, because a nested loop in a handler may have emptied it. An
    // urgent post made meanwhile goes to the front and uses up one of the counted places.
    for (Msg message; static_cast<std::size_t>(count) < waiting && PopPosted(message); ++count)
        Dispatch(message);
    return count;
}

void UILoop::Dispatch(const Msg& incoming)
{
    const Msg message = InputState::Route(incoming, !m_modal.empty());
    Wnd* window = Wnd::FromHandle(message.hwnd);
    if (!window || IsBlockedByModal(*window, message.message))
        return;
    // Mouse moves come too often to start an idle pass each time. Messages dropped above do not
    // ask for one either.
    if (message.message != WM_MOUSEMOVE)
        RequestIdle();
    if (!m_hooks.empty()) {
        // A hook may add or remove hooks while it runs.
        const auto hooks = m_hooks;
        for (auto hook = hooks.rbegin(); hook != hooks.rend(); ++hook)
            if (hook->second(message))
                return;
        // A hook may have destroyed the window, so the pointer from before is not used again.
        if (!(window = Wnd::FromHandle(message.hwnd)))
            return;
    }
    Msg translated = message;
    for (WndHandle handle : PreTranslateChain(window)) {
        Wnd* ancestor = Wnd::FromHandle(handle);
        if (ancestor && ancestor->PreTranslateMessage(translated))
            return;
    }
    if ((window = Wnd::FromHandle(message.hwnd)))
        window->WindowProc(translated.message, translated.wParam, translated.lParam);
    // A command changes what the controls show: they follow it before the
    // next paint, as the kit updates its bars after executing a control.
    if (translated.message == WM_COMMAND)
        RunIdle();
}

int UILoop::AddMessageHook(MessageHook hook)
{
    // Ids count up from 1, which leaves 0 free for a holder to mean that it has no hook.
    m_hooks.emplace_back(++m_lastHookId, std::move(hook));
    return m_lastHookId;
}

void UILoop::RemoveMessageHook(int id)
{
    std::erase_if(m_hooks, [id](const auto& hook) { return hook.first == id; });
}

void UILoop::RequestIdle()
{
    if (m_idleRequested)
        return;
    m_idleRequested = true;
    if (m_backend)
        m_backend->IdleRequested();
}

void UILoop::RunIdle()
{
    // Cleared before the walk, so that a request made by a handler during the pass is kept for
    // another one.
    m_idleRequested = false;
    for (WndHandle handle : Wnd::GetTopLevelWindows()) {
        if (Wnd* window = Wnd::FromHandle(handle))
            UpdateCmdUITree(handle, *window);
    }
}

bool UILoop::SetTimer(WndHandle window, unsigned id, std::chrono::milliseconds elapse)
{
    if (!Wnd::IsWindow(window))
        return false;
    const Clock::duration period = std::max(elapse, MinimumTimerElapse);
    // Setting a timer that already exists replaces its period and starts the wait afresh from now.
    // An elapse of 3 ms becomes 10 ms.
    m_timers[{window, id}] = {period, Now() + period};
    TimersChanged();
    return true;
}

bool UILoop::KillTimer(WndHandle window, unsigned id)
{
    if (m_timers.erase({window, id}) == 0)
        return false;
    TimersChanged();
    return true;
}

void UILoop::KillTimers(WndHandle window)
{
    if (std::erase_if(m_timers, [window](const auto& timer) { return timer.first.first == window; }) > 0)
        TimersChanged();
}

void UILoop::TimersChanged()
{
    if (m_backend)
        m_backend->TimersChanged();
}

std::optional<UILoop::Clock::time_point> UILoop::NextTimerDue() const
{
    // The map is ordered by window and id, not by time, so the earliest timer has to be searched
    // for.
    const auto earliest = std::min_element(m_timers.begin(), m_timers.end(), [](const auto& a, const auto& b) {
        return a.second.due < b.second.due;
    });
    if (earliest == m_timers.end())
        return std::nullopt;
    return earliest->second.due;
}

int UILoop::FireDueTimers()
{
    const Clock::time_point now = Now();
    // Keys are collected first because handlers may add or erase timers, which would upset a walk
    // over the map itself. Sorting the pairs fires the longest overdue first, with ties in key
    // order.
    std::vector<std::pair<Clock::time_point, TimerKey>> due;
    for (const auto& [key, timer] : m_timers) {
        if (timer.due <= now)
            due.emplace_back(timer.due, key);
    }
    std::sort(due.begin(), due.end());

    int fired = 0;
    for (const auto& [when, key] : due) {
        const auto timer = m_timers.find(key);
        // A handler may have killed or restarted it meanwhile.
        if (timer == m_timers.end() || timer->second.due > now)
            continue;
        // Counted from now and not from the missed time: a 100 ms timer due at 1000 but fired at
        // 1350 is next due at 1450. It is set before the dispatch, so a nested loop in the handler
        // does not find the timer still due, and the entry is not touched afterwards, when the
        // handler may have erased it.
        timer->second.due = now + timer->second.period;
        Dispatch({key.first, WM_TIMER, key.second, 0});
        ++fired;
    }
    if (fired > 0)
        TimersChanged();
    return fired;
}

bool UILoop::IsBlockedByModal(const Wnd& window, unsigned message) const
{
    // Only key and mouse messages are held back; timers, commands and other posts still reach
    // windows behind the modal one.
    if (m_modal.empty() || !(InputState::IsKeyMessage(message) || InputState::IsMouseMessage(message)))
        return false;
    const Wnd* modal = Wnd::FromHandle(m_modal.back().window);
    // Climbs from the top-level window through its owners, so a popup owned by the modal dialog,
    // directly or through another popup, still gets input.
    for (const Wnd* top = const_cast<Wnd&>(window).GetTopLevelParent(); top; top = top->GetOwner()) {
        if (top == modal)
            return false;
    }
    return true;
}

Wnd* UILoop::GetModalWindow() const
{
    return m_modal.empty() ? nullptr : Wnd::FromHandle(m_modal.back().window);
}

int UILoop::RunModalLoop(Wnd& window)
{
    m_modal.push_back({window.GetSafeHwnd(), std::nullopt});
    // The place on the stack, not a reference, identifies this loop: a modal loop started by a
    // handler may reallocate the vector.
    const std::size_t depth = m_modal.size();
    // The end is tested again each time a nested run returns, so a return for another reason just
    // starts it once more.
    while (!IsModalEnded(depth)) {
        if (m_backend)
            m_backend->RunNestedLoop();
        else
            PumpModal(depth);
    }
    // No code is stored when the window was destroyed or a quit was requested, and -1 stands for
    // both.
    const int result = m_modal.back().result.value_or(-1);
    m_modal.pop_back();
    return result;
}

bool UILoop::IsModalEnded(std::size_t depth) const
{
    const Modal& modal = m_modal[depth - 1];
    return modal.result.has_value() || IsQuitRequested() || !Wnd::IsWindow(modal.window);
}

void UILoop::EndModalLoop(int code)
{
    if (m_modal.empty())
        return;
    m_modal.back().result = code;
    if (m_backend)
        m_backend->ExitNestedLoop();
}

// One round of a modal loop without a backend.
void UILoop::PumpModal(std::size_t depth)
{
    PumpUntilIdle();
    if (IsModalEnded(depth))
        return;
    bool hookBusy = false;
    if (m_modalHook) {
        if (Wnd* window = Wnd::FromHandle(m_modal[depth - 1].window))
            hookBusy = m_modalHook(*window);
        // Whatever the hook did may have ended the loop or posted messages, so those are handled
        // in a new round before any waiting.
        if (IsModalEnded(depth) || HasPosted() || hookBusy)
            return;
    }
    const std::optional<Clock::time_point> next = NextTimerDue();
    // A hook with nothing more to do, or a manual clock with no timer:
    // nothing could ever end the loop.
    if (!next && (m_modalHook || m_timeSource == TimeSource::Manual)) {
        m_modal[depth - 1].result = -1;
        return;
    }
    if (m_timeSource == TimeSource::Manual) {
        // Jumps to the next due time, and the following round fires that timer. The maximum keeps
        // the clock from running backwards.
        m_manualNow = std::max(m_manualNow, *next);
        return;
    }
    std::unique_lock lock(m_mutex);
    // Tested under m_mutex, so a message posted just before the wait begins is noticed and not
    // slept through.
    const auto posted = [this] { return !m_queue.empty(); };
    if (next)
        m_posted.wait_until(lock, *next, posted);
    else
        m_posted.wait(lock, posted);
}

// Returns only when nothing is left to do, so a handler that posts a new message each time it runs
// would keep it going for ever.
int UILoop::PumpUntilIdle()
{
    int count = 0;
    do {
        for (int dispatched; (dispatched = ProcessPosted() + FireDueTimers()) > 0;)
            count += dispatched;
        RunIdle();
    } while (HasPosted());
    return count;
}

void UILoop::RunFor(std::chrono::milliseconds duration)
{
    const Clock::time_point deadline = Now() + duration;
    for (;;) {
        PumpUntilIdle();
        if (IsQuitRequested())
            break;
        // Never goes past the deadline. On a manual clock with a 100 ms timer and a duration of
        // 250 ms, the clock stops at 100, 200 and 250, with a pump at each stop before the loop
        // ends.
        const Clock::time_point next = std::min(NextTimerDue().value_or(deadline), deadline);
        if (m_timeSource == TimeSource::Manual) {
            if (m_manualNow >= deadline)
                break;
            m_manualNow = std::max(m_manualNow, next);
            continue;
        }
        if (Clock::now() >= deadline)
            break;
        std::unique_lock lock(m_mutex);
        // A post ends the wait early; otherwise it lasts until the next timer or the deadline, and
        // the loop pumps again before it checks the time.
        m_posted.wait_until(lock, next, [this] { return !m_queue.empty(); });
    }
}
