/*
 * Decides by the pane under the cursor whether a splitter may be dragged, and drops a refused left
 * press before the base class sees it.
 */
#include "orderssheet/OSDockingPaneSplitterWnd.h"

#include "orderssheet/DockingPaneManagerCtrl.h"
#include "orderssheet/OrdersSheetPaneManager.h"

OSDockingPaneSplitterWnd::OSDockingPaneSplitterWnd(DockingPaneManagerCtrl& manager)
    : DockingSplitterWnd(manager), m_ctrl(manager)
{
}

bool OSDockingPaneSplitterWnd::IsSplitterMovable(CPoint screenPoint) const
{
    const DockingPane* pane = m_ctrl.FindPaneUnderCursor(screenPoint);
    if (!pane)
        return true;
    const int id = pane->GetID();
    if (id == DockingPaneManagerCtrl::kComplexPane)
        return false;
    // Lines of the summary and chart panes move only while the chart is visible; the setting does
    // not matter to the remaining panes.
    const bool rightColumn = id == DockingPaneManagerCtrl::kSummaryPane0 ||
                             id == DockingPaneManagerCtrl::kSummaryPane1 || id == DockingPaneManagerCtrl::kChartPane;
    return !rightColumn || m_ctrl.GetOwner().GetSettings().chartVisibility;
}

void OSDockingPaneSplitterWnd::OnLButtonDown(unsigned flags, CPoint point)
{
    CPoint screen = point;
    // The pane look-up needs screen coordinates, while the base class gets the client point as it
    // came.
    ClientToScreen(screen);
    if (!IsSplitterMovable(screen))
        return;
    DockingSplitterWnd::OnLButtonDown(flags, point);
    // A second press at the same place puts the tables' split back.
    const DockingPane* pane = m_ctrl.FindPaneUnderCursor(screen);
    if (screen == m_lastClick && pane && pane->GetID() == DockingPaneManagerCtrl::kComplexPane)
        m_ctrl.AlignAfterResize();
    m_lastClick = screen;
}
