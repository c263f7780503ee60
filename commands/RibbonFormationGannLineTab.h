#pragma once
#include "commands/RibbonFormationTabBase.h"

// The context tab of the Gann line and grid: the increment.
class RibbonFormationGannLineTab : public RibbonFormationTabBase {
public:
    static constexpr unsigned kTabId = 251;
    static constexpr unsigned kSettingsGroup = 152;

    RibbonFormationGannLineTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);

protected:
    std::unique_ptr<FormationTab> MakeTab() override;
    bool AddSettingsControls(RibbonGroup& group) override;
};
