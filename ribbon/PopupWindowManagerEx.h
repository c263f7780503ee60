#pragma once
#include "platform/kit/PopupWindowManager.h"

#include <memory>

class Wnd;

// The program's base of the managers whose drop-downs hang below ribbon
// popup buttons: keeps the window it made and the control it serves, and
// paints the drop-down with the popup gradient.
class PopupWindowManagerEx : public PopupWindowManager {
public:
    Wnd* GetWindowObj() override { return m_popupWindow.get(); }
    bool FillWindowObjBackground(Graphics& graphics) override;
    void OnRibbonPopupControlCreated(RibbonControlPopupEx* control) override { m_popupControl = control; }

    RibbonControlPopupEx* GetPopupControl() const { return m_popupControl; }

protected:
    std::shared_ptr<Wnd> m_popupWindow;
    RibbonControlPopupEx* m_popupControl = nullptr;
};
