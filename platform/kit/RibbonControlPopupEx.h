#pragma once
#include "platform/kit/ControlPopup.h"

#include <memory>

class PopupWindowManager;

// A ribbon popup control whose drop-down is the window of a popup window
// manager (a ManagedPopupBar); the manager is told of the control when it
// is made and lives as long as the control.
class RibbonControlPopupEx : public ControlPopup {
public:
    RibbonControlPopupEx(std::shared_ptr<PopupWindowManager> manager, ControlType type = ControlType::ButtonPopup);

    PopupWindowManager* GetPopupWindowManager() const { return m_manager.get(); }
    // Closes the drop-down; with `ok` the values its window shows are taken:
    // the frame hears the control's execute notification and its target
    // reads them from the manager.
    void ClosePopupBar(bool ok);

private:
    std::shared_ptr<PopupWindowManager> m_manager;
};
