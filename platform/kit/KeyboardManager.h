#pragma once
#include "platform/kit/LoopMessageHook.h"
#include "platform/kit/ObserverList.h"


// The kit's watch over the keyboard: every key message of the program,
// whichever window has the focus, reaches each observer before the window
// gets it. UI thread only.
class KeyboardManager {
public:
    class IKeyboardEventsObserver {
    public:
        virtual ~IKeyboardEventsObserver() = default;
        // True swallows the message: neither later observers nor the window
        // get it.
        virtual bool OnKeyboardEvent(unsigned message, WParam key, LParam flags) = 0;
    };

    static KeyboardManager& Instance();

    void AddObserver(IKeyboardEventsObserver* observer);
    void RemoveObserver(IKeyboardEventsObserver* observer);
    bool IsObserving(const IKeyboardEventsObserver* observer) const;

    static bool IsKeyMessage(unsigned message);

private:
    KeyboardManager();
    bool OnMessage(const Msg& message);

    ObserverList<IKeyboardEventsObserver> m_observers;
    LoopMessageHook m_hook;
};
