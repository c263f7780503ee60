#pragma once
#include "charttools/ChartPopupManager.h"
#include "charttools/FormationFiboLevelsDlg.h"
#include "charttools/IFiboFormationPopupManager.h"

#include <memory>

class FiboLevelsContainer;

// The manager of the levels popup of the Fibonacci retracement, projection
// and time range: one row per level with its value in percent, filled from
// the active drawing at every drop-down. Paints the selected row's band
// over the popup gradient.
class FormationFiboLevelsWindowManager : public ChartPopupManager<FormationFiboLevelsDlg>,
                                         public IFiboFormationPopupManager {
public:
    bool FillWindowObjBackground(Graphics& graphics) override;
    // The levels shown, as the user left them; null without a dialog or
    // when the drawing had none.
    std::shared_ptr<FiboLevelsContainer> GetLevels() override;
};
