#pragma once
#include "platform/kit/DockingSplitterWnd.h"

class DockingPaneManagerCtrl;

// A splitter of the sheet's layout. The line between the two tables never
// moves by hand (it follows the window height), and the right column's
// lines stay while the chart is hidden.
class OSDockingPaneSplitterWnd : public DockingSplitterWnd {
public:
    explicit OSDockingPaneSplitterWnd(DockingPaneManagerCtrl& manager);

    bool IsSplitterMovable(CPoint screenPoint) const;

protected:
    bool CanTrackAt(CPoint screenPoint) const override { return IsSplitterMovable(screenPoint); }
    void OnLButtonDown(unsigned flags, CPoint point) override;

private:
    DockingPaneManagerCtrl& m_ctrl;
    CPoint m_lastClick{-1, -1};
};
