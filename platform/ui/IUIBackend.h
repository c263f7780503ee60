#pragma once
#include "platform/util/Geometry.h"

#include <memory>
#include <optional>

class IWndPeer;
class Wnd;

// The window system under the UI loop: it wakes the loop, runs its timers
// and idle passes, and shows its windows. Without a backend the loop is
// pumped by hand and windows exist only as models.
class IUIBackend {
public:
    virtual ~IUIBackend() = default;

    // Any thread: messages were posted; the backend calls
    // UILoop::ProcessPosted on the UI thread soon.
    virtual void Wake() = 0;
    // The earliest timer changed; the backend calls UILoop::FireDueTimers
    // when UILoop::NextTimerDue comes.
    virtual void TimersChanged() = 0;
    // The backend calls UILoop::RunIdle once its own queue has drained.
    virtual void IdleRequested() = 0;
    virtual void Quit(int exitCode) = 0;
    // A modal loop: runs the window system's events until ExitNestedLoop
    // (which ends the innermost one) or Quit.
    virtual void RunNestedLoop() = 0;
    virtual void ExitNestedLoop() = 0;
    virtual std::unique_ptr<IWndPeer> CreatePeer(Wnd& window) = 0;
    // The size of the screens together, the largest a window may grow to.
    virtual CSize GetScreenSize() const = 0;
    // Where the pointer is on the screen, when the window system can say
    // (it may be outside every window of the program); else null, and the
    // place of the last mouse message stands for it.
    virtual std::optional<CPoint> GetPointerPos() const { return std::nullopt; }
};
