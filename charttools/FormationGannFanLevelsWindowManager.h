#pragma once
#include "ribbon/PopupWindowManagerEx.h"

#include <memory>

class GannFanLevelsContainer;

// The manager of the Gann fan's popup: a check box per fan line.
class FormationGannFanLevelsWindowManager : public PopupWindowManagerEx {
public:
    bool CreateWindowObj(Wnd* parent) override;
    void UpdateWindowObjData() override;
    IEventObserver* GetWindowEventObserver() override;
    // The levels shown, as the user left them.
    std::shared_ptr<GannFanLevelsContainer> GetLevels();
};
