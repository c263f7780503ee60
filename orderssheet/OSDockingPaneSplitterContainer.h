#pragma once
#include "platform/kit/DockingPaneSplitterContainer.h"

class DockingPaneManagerCtrl;

// A splitter container of the sheet's layout: its splitters refuse the
// drags the sheet does not allow.
class OSDockingPaneSplitterContainer : public DockingPaneSplitterContainer {
public:
    OSDockingPaneSplitterContainer(DockingPaneManagerCtrl& manager, bool horizontal);

protected:
    std::unique_ptr<DockingSplitterWnd> CreateSplitterWnd() override;

private:
    DockingPaneManagerCtrl& m_ctrl;
};
