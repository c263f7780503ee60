/*
 * Turns a mouse drag on the bar into MoveSplitter calls on the bound container. Button down
 * records the position and takes the capture, each move passes on the distance since then, and
 * button up or a lost capture ends the drag through EndTracking.
 */
#include "platform/kit/DockingSplitterWnd.h"

#include "platform/kit/DockingPaneManager.h"
#include "platform/kit/DockingPanePaintManager.h"
#include "platform/kit/DockingPaneSplitterContainer.h"

void DockingSplitterWnd::Bind(DockingPaneSplitterContainer* container, int index)
{
    m_container = container;
    m_index = index;
}

bool DockingSplitterWnd::OnEraseBkgnd(Graphics&)
{
    return true;
}

void DockingSplitterWnd::OnPaint(Graphics& graphics)
{
    m_manager.GetPaintManager().DrawSplitter(graphics, *this);
}

void DockingSplitterWnd::OnLButtonDown(unsigned, CPoint point)
{
    if (!m_container)
        return;
    // Screen coordinates, because the bar's window moves during the drag and its client
    // coordinates move with it.
    ClientToScreen(point);
    m_lastScreen = m_container->IsHorizontal() ? point.x : point.y;
    m_tracking = true;
    m_manager.NotifyPaneAction(DockingPaneManager::kActionSplitterTracking);
    SetCapture();
}

void DockingSplitterWnd::OnMouseMove(unsigned, CPoint point)
{
    ClientToScreen(point);
    if (!m_tracking)
        UpdateCursor(point);
    if (!m_tracking || !m_container)
        return;
    const int at = m_container->IsHorizontal() ? point.x : point.y;
    // Advances by the distance really moved. From 500 with the mouse at 540 and room for 25, it
    // becomes 525, so the bar turns back only once the mouse is below 525.
    m_lastScreen += m_container->MoveSplitter(m_index, at - m_lastScreen);
}

void DockingSplitterWnd::OnLButtonUp(unsigned, CPoint)
{
    if (GetCapture() == this)
        ReleaseCapture();
    EndTracking();
}

void DockingSplitterWnd::OnCaptureChanged(Wnd* newCapture)
{
    Wnd::OnCaptureChanged(newCapture);
    if (newCapture != this)
        EndTracking();
}

void DockingSplitterWnd::EndTracking()
{
    if (!m_tracking)
        return;
    // Cleared before the notification, so a button up that also loses the capture reports the end
    // once.
    m_tracking = false;
    m_manager.NotifyPaneAction(DockingPaneManager::kActionSplitterTracked);
}

void DockingSplitterWnd::UpdateCursor(CPoint screenPoint)
{
    if (!m_container || !CanTrackAt(screenPoint))
        SetCursor(CursorShape::Arrow);
    else
        SetCursor(m_container->IsHorizontal() ? CursorShape::SizeWestEast : CursorShape::SizeNorthSouth);
}
