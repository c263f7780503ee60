#pragma once
#include "charttools/IFiboFormationPopupManager.h"
#include "ribbon/PopupWindowManagerEx.h"

#include <memory>

class FiboLevelsContainer;

// The manager of the Fibonacci time zones' popup: a check box per zone.
class FormationFiboTimzoneLevelsWindowManager : public PopupWindowManagerEx, public IFiboFormationPopupManager {
public:
    bool CreateWindowObj(Wnd* parent) override;
    void UpdateWindowObjData() override;
    IEventObserver* GetWindowEventObserver() override;
    // The levels shown, as the user left them.
    std::shared_ptr<FiboLevelsContainer> GetLevels() override;
};
