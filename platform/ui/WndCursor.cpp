#include "platform/ui/WndCursor.h"

#include "platform/ui/IWndPeer.h"
#include "platform/ui/Wnd.h"

#include <map>

namespace {

// Only windows with a shape other than the arrow; handles are never
// reused, so an entry of a destroyed window can only be dropped.
std::map<WndHandle, CursorShape>& Shapes()
{
    static std::map<WndHandle, CursorShape> shapes;
    return shapes;
}

void DropDestroyed()
{
    std::erase_if(Shapes(), [](const auto& entry) { return !Wnd::IsWindow(entry.first); });
}

} // namespace

void WndCursor::Set(Wnd& window, CursorShape shape)
{
    const WndHandle handle = window.GetSafeHwnd();
    if (!Wnd::IsWindow(handle) || Get(window) == shape)
        return;
    DropDestroyed();
    if (shape == CursorShape::Arrow)
        Shapes().erase(handle);
    else
        Shapes()[handle] = shape;
    if (IWndPeer* peer = window.GetPeer())
        peer->CursorChanged(shape);
}

CursorShape WndCursor::Get(const Wnd& window)
{
    const auto found = Shapes().find(window.GetSafeHwnd());
    return found == Shapes().end() ? CursorShape::Arrow : found->second;
}
