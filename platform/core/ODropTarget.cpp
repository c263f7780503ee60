#include "platform/core/ODropTarget.h"

#include "platform/ui/Wnd.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<ODropTarget*>& Targets()
{
    static std::vector<ODropTarget*> targets;
    return targets;
}

// A window in a hidden panel or a closed popup is not under the mouse.
bool IsShownOnScreen(const Wnd& window)
{
    for (const Wnd* w = &window; w; w = w->GetParent())
        if (!w->IsWindowVisible())
            return false;
    return true;
}

int Depth(const Wnd& window)
{
    int depth = 0;
    for (const Wnd* w = window.GetParent(); w; w = w->GetParent())
        ++depth;
    return depth;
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
    ODropTarget* best = nullptr;
    int bestDepth = -1;
    for (ODropTarget* target : Targets()) {
        const Wnd* window = Wnd::FromHandle(target->m_window);
        if (!window || !IsShownOnScreen(*window) || !window->GetWindowRect().PtInRect(screenPoint))
            continue;
        // The deepest window is the one drawn over the others.
        const int depth = Depth(*window);
        if (depth > bestDepth) {
            best = target;
            bestDepth = depth;
        }
    }
    if (best) {
        clientPoint = screenPoint;
        Wnd::FromHandle(best->m_window)->ScreenToClient(clientPoint);
    }
    return best;
}
