/*
 * Carries one dragged object from PrepareDrop to a drop or a cancel, driven by a message hook on
 * the UI loop. A non-null m_object means that a drag is running, and m_hook is the registration
 * that goes with it. DropAt and Cancel give up both, whether the hook or other code calls them.
 */
#include "platform/core/DragDropManager.h"

#include "platform/core/DDBaseDataObject.h"
#include "platform/core/DragAndDropDataProcess.h"
#include "platform/core/ODropTarget.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"

namespace {

// The message's mouse point on the screen; a window that grabbed the mouse
// gets points outside itself too.
bool ScreenPointOf(const Msg& message, CPoint& point)
{
    // Mouse messages carry client coordinates, so the message's window is needed to convert them;
    // without it a release cancels the drag.
    const Wnd* window = Wnd::FromHandle(message.hwnd);
    if (!window)
        return false;
    point = PointFromLParam(message.lParam);
    window->ClientToScreen(point);
    return true;
}

} // namespace

DragDropManager& DragDropManager::Instance()
{
    static DragDropManager manager;
    return manager;
}

bool DragDropManager::PrepareDrop(std::unique_ptr<DDBaseDataObject> object)
{
    UILoop* loop = UILoop::Current();
    // The object came by value, so a refused one is destroyed and the caller does not get it back.
    if (!object || !loop || IsDragging())
        return false;
    m_object = std::move(object);
    m_hook = loop->AddMessageHook([this](const Msg& message) {
        CPoint point;
        switch (message.message) {
        case WM_LBUTTONUP:
            if (ScreenPointOf(message, point))
                DropAt(point);
            else
                Cancel();
            return true;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            Cancel();
            return false;
        case WM_KEYDOWN:
            if (message.wParam != VK_ESCAPE)
                return false;
            Cancel();
            return true;
        default:
            return false;
        }
    });
    return true;
}

bool DragDropManager::CanDropAt(CPoint screenPoint) const
{
    CPoint client;
    const ODropTarget* target = m_object ? ODropTarget::FindAt(screenPoint, client) : nullptr;
    return target && target->GetProcess()->DragDropAllowed(client, *m_object);
}

bool DragDropManager::DropAt(CPoint screenPoint)
{
    if (!m_object)
        return false;
    // The object leaves m_object before the target is called, so IsDragging is already false there
    // and ProcessDroppedObject can start a new drag.
    std::unique_ptr<DDBaseDataObject> object = std::move(m_object);
    StopWatching();
    CPoint client;
    ODropTarget* target = ODropTarget::FindAt(screenPoint, client);
    // On refusal the object dies with the local variable, and the drag is over all the same.
    if (!target || !target->GetProcess()->DragDropAllowed(client, *object))
        return false;
    return target->GetProcess()->ProcessDroppedObject(std::move(object), client);
}

void DragDropManager::Cancel()
{
    m_object.reset();
    StopWatching();
}

void DragDropManager::StopWatching()
{
    // 0 stands for no hook, so a repeated call does nothing.
    if (m_hook != 0)
        if (UILoop* loop = UILoop::Current())
            loop->RemoveMessageHook(m_hook);
    m_hook = 0;
}
