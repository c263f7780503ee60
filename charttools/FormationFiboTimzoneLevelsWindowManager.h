#pragma once
#include "charttools/ChartPopupManager.h"
#include "charttools/FormationFiboTimezoneLevelsDlg.h"
#include "charttools/IFiboFormationPopupManager.h"

#include <memory>

class FiboLevelsContainer;

// The manager of the Fibonacci time zones' popup: a check box per zone.
class FormationFiboTimzoneLevelsWindowManager : public ChartPopupManager<FormationFiboTimezoneLevelsDlg>,
                                                public IFiboFormationPopupManager {
public:
    // The levels shown, as the user left them.
    std::shared_ptr<FiboLevelsContainer> GetLevels() override;
};
