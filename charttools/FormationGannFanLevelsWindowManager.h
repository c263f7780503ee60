#pragma once
#include "charttools/ChartPopupManager.h"
#include "charttools/FormationGannFanLevelsDlg.h"

#include <memory>

class GannFanLevelsContainer;

// The manager of the Gann fan's popup: a check box per fan line.
class FormationGannFanLevelsWindowManager : public ChartPopupManager<FormationGannFanLevelsDlg> {
public:
    // The levels shown, as the user left them.
    std::shared_ptr<GannFanLevelsContainer> GetLevels();
};
