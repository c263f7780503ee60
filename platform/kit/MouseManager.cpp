/*
 * Passes mouse messages from the message loop to a list of observers, with the point turned into
 * screen coordinates. The loop hook is attached when an observer is added and detached once the
 * list is empty, so nothing is intercepted while nobody listens. OnMessage filters and converts,
 * and its answer decides whether the message goes on to its window.
 */
#include "platform/kit/MouseManager.h"

#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"

namespace {

constexpr unsigned FirstClientMouseMessage = WM_MOUSEMOVE;
constexpr unsigned LastClientMouseMessage = 0x020D;
constexpr unsigned FirstFrameMouseMessage = 0x00A0;
constexpr unsigned LastFrameMouseMessage = 0x00AD;

bool IsFrameMessage(unsigned message)
{
    return message >= FirstFrameMouseMessage && message <= LastFrameMouseMessage;
}

} // namespace

// The hook's callback holds `this`, so the manager must stay at one address; Instance's static
// object does.
MouseManager::MouseManager() : m_hook([this](const Msg& message) { return OnMessage(message); }) {}

MouseManager& MouseManager::Instance()
{
    static MouseManager manager;
    return manager;
}

bool MouseManager::IsMouseMessage(unsigned message)
{
    return IsFrameMessage(message) || (message >= FirstClientMouseMessage && message <= LastClientMouseMessage);
}

void MouseManager::AddObserver(IMouseEventsObserver* observer)
{
    m_observers.Add(observer);
    m_hook.Attach();
}

void MouseManager::RemoveObserver(IMouseEventsObserver* observer)
{
    m_observers.Remove(observer);
    if (m_observers.IsEmpty())
        m_hook.Detach();
}

bool MouseManager::IsObserving(const IMouseEventsObserver* observer) const { return m_observers.Contains(observer); }

bool MouseManager::OnMessage(const Msg& message)
{
    // False lets the loop carry on with the message as usual.
    if (!IsMouseMessage(message.message))
        return false;
    const Wnd* window = Wnd::FromHandle(message.hwnd);
    CPoint point = PointFromLParam(message.lParam);
    // Frame messages and the wheel carry screen points already.
    if (window && !IsFrameMessage(message.message) && message.message != WM_MOUSEWHEEL)
        window->ClientToScreen(point);
    // The latest observer is asked first. The list walks a snapshot, so an observer may remove
    // itself or others while handling the event.
    return m_observers.TellUntilHandled(
        [&](IMouseEventsObserver& observer) { return observer.OnMouseEvent(message.message, point); });
}
