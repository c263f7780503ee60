#pragma once
#include "commands/RibbonFormationTabBase.h"

// The context tab of Fibonacci fans and arcs: their descriptions.
class RibbonFormationFiboAngleAndFanTab : public RibbonFormationTabBase {
public:
    static constexpr unsigned kTabId = 124;
    static constexpr unsigned kSettingsGroup = 126;

    RibbonFormationFiboAngleAndFanTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);

protected:
    std::unique_ptr<FormationTab> MakeTab() override;
    bool AddSettingsControls(RibbonGroup& group) override;
};
