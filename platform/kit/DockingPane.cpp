/*
 * Ties a window to a pane's rectangle. The pane keeps a handle rather than a pointer and looks the
 * window up on each use, so a destroyed window is simply skipped.
 */
#include "platform/kit/DockingPane.h"

#include "platform/ui/Wnd.h"

DockingPane::DockingPane(int id, CSize size) : m_id(id)
{
    SetPreferredSize(size);
}

void DockingPane::Attach(Wnd* window)
{
    m_window = window ? window->GetSafeHwnd() : WndHandle{};
    // A window attached after a layout moves to the stored rectangle at once, without waiting for
    // the next one.
    if (Wnd* attached = GetAttachedWindow())
        attached->MoveWindow(GetPlacedRect());
}

Wnd* DockingPane::GetAttachedWindow() const
{
    return Wnd::FromHandle(m_window);
}

void DockingPane::Place(const CRect& rect, int)
{
    // Stored even with no window attached, so that Attach can use it later.
    StorePlacement(rect);
    if (Wnd* window = GetAttachedWindow())
        window->MoveWindow(rect);
}
