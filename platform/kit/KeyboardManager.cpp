/*
 * Passes key messages from the UI loop's hook to a list of observers until one handles the
 * message. The hook is attached when an observer is added and detached when the last one is
 * removed, so other messages cost nothing while nobody listens.
 */
#include "platform/kit/KeyboardManager.h"

#include "platform/ui/WindowMessages.h"

namespace {

constexpr unsigned LastKeyMessage = 0x0109;

} // namespace

KeyboardManager::KeyboardManager() : m_hook([this](const Msg& message) { return OnMessage(message); }) {}

KeyboardManager& KeyboardManager::Instance()
{
    static KeyboardManager manager;
    return manager;
}

bool KeyboardManager::IsKeyMessage(unsigned message) { return message >= WM_KEYDOWN && message <= LastKeyMessage; }

void KeyboardManager::AddObserver(IKeyboardEventsObserver* observer)
{
    m_observers.Add(observer);
    // Repeated for each observer: it does nothing in the same loop, and moves the hook when the
    // current loop has changed.
    m_hook.Attach();
}

void KeyboardManager::RemoveObserver(IKeyboardEventsObserver* observer)
{
    m_observers.Remove(observer);
    if (m_observers.IsEmpty())
        m_hook.Detach();
}

bool KeyboardManager::IsObserving(const IKeyboardEventsObserver* observer) const
{
    return m_observers.Contains(observer);
}

bool KeyboardManager::OnMessage(const Msg& message)
{
    if (!IsKeyMessage(message.message))
        return false;
    return m_observers.TellUntilHandled([&](IKeyboardEventsObserver& observer) {
        return observer.OnKeyboardEvent(message.message, message.wParam, message.lParam);
    });
}
