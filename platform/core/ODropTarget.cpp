/*
 * Keeps a process-wide list of registered drop targets and finds the one that takes a drop at a
 * screen point. Registering adds the object to the list and revoking takes it out. The lookup goes
 * down from the top-level window to the innermost visible child at the point, then climbs through
 * the parents until one has an entry in the list.
 */
#include "platform/core/ODropTarget.h"

#include "platform/ui/Wnd.h"

#include <algorithm>
#include <vector>

namespace {

// The list holds bare pointers; the Revoke in the destructor keeps them from outliving their
// targets.
std::vector<ODropTarget*>& Targets()
{
    static std::vector<ODropTarget*> targets;
    return targets;
}

bool Holds(const Wnd& window, CPoint screenPoint)
{
    return window.IsWindowVisible() && window.GetWindowRect().PtInRect(screenPoint);
}

// The top-level window drawn at the point: the newest, as an owned window
// (the frame's tool windows) comes after its owner and lies over it.
const Wnd* TopLevelAt(CPoint screenPoint)
{
    const Wnd* front = nullptr;
    // The loop runs on past a hit, so the last match in the list wins.
    for (const WndHandle handle : Wnd::GetTopLevelWindows()) {
        const Wnd* window = Wnd::FromHandle(handle);
        if (window && Holds(*window, screenPoint))
            front = window;
    }
    return front;
}

// The innermost window drawn at the point: in each window, its topmost
// visible child there.
const Wnd* WindowAt(CPoint screenPoint)
{
    const Wnd* window = TopLevelAt(screenPoint);
    for (bool deeper = window != nullptr; deeper;) {
        const auto& children = window->GetChildren();
        const auto child = std::find_if(children.begin(), children.end(),
                                        [&](const Wnd* each) { return Holds(*each, screenPoint); });
        deeper = child != children.end();
        if (deeper)
            window = *child;
    }
    return window;
}

} // namespace

ODropTarget::~ODropTarget()
{
    Revoke();
}

bool ODropTarget::Register(Wnd& window, DragAndDropDataProcess& process)
{
    if (!Wnd::IsWindow(window.GetSafeHwnd()))
        return false;
    // Dropping an earlier binding first keeps each object in the list at most once. A refused
    // window returns before this and leaves the earlier binding as it was.
    Revoke();
    m_window = window.GetSafeHwnd();
    m_process = &process;
    Targets().push_back(this);
    return true;
}

void ODropTarget::Revoke()
{
    std::erase(Targets(), this);
    m_window = {};
    m_process = nullptr;
}

ODropTarget* ODropTarget::FindAt(CPoint screenPoint, CPoint& clientPoint)
{
    for (const Wnd* window = WindowAt(screenPoint); window; window = window->GetParent()) {
        const auto target = std::find_if(Targets().begin(), Targets().end(), [window](const ODropTarget* each) {
            return each->m_window == window->GetSafeHwnd();
        });
        if (target != Targets().end()) {
            // The caller's point is written only on a hit, then converted in place.
            clientPoint = screenPoint;
            window->ScreenToClient(clientPoint);
            return *target;
        }
    }
    return nullptr;
}
