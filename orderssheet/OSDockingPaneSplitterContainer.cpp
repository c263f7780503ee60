/*
 * Makes the layout's splitter windows of the sheet's own class, handing each the pane manager
 * through which it judges a drag.
 */
#include "orderssheet/OSDockingPaneSplitterContainer.h"

#include "orderssheet/DockingPaneManagerCtrl.h"
#include "orderssheet/OSDockingPaneSplitterWnd.h"

OSDockingPaneSplitterContainer::OSDockingPaneSplitterContainer(DockingPaneManagerCtrl& manager, bool horizontal)
    : DockingPaneSplitterContainer(manager, horizontal), m_ctrl(manager)
{
}

std::unique_ptr<DockingSplitterWnd> OSDockingPaneSplitterContainer::CreateSplitterWnd()
{
    return std::make_unique<OSDockingPaneSplitterWnd>(m_ctrl);
}
