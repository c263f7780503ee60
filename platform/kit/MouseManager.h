#pragma once
#include "platform/kit/LoopMessageHook.h"
#include "platform/kit/ObserverList.h"
#include "platform/util/Geometry.h"


// The kit's watch over the mouse: every mouse message of the program's
// windows, client and frame alike, reaches each observer with its point in
// screen coordinates before the window gets it. Popups close on clicks
// elsewhere through it. UI thread only.
class MouseManager {
public:
    class IMouseEventsObserver {
    public:
        virtual ~IMouseEventsObserver() = default;
        // True swallows the message: neither later observers nor the window
        // get it.
        virtual bool OnMouseEvent(unsigned message, CPoint screenPoint) = 0;
    };

    static MouseManager& Instance();

    void AddObserver(IMouseEventsObserver* observer);
    void RemoveObserver(IMouseEventsObserver* observer);
    bool IsObserving(const IMouseEventsObserver* observer) const;

    static bool IsMouseMessage(unsigned message);

private:
    MouseManager();
    bool OnMessage(const Msg& message);

    ObserverList<IMouseEventsObserver> m_observers;
    LoopMessageHook m_hook;
};
