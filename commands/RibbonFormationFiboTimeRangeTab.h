#pragma once
#include "commands/RibbonFormationTabBase.h"

// The context tab of the Fibonacci time range: levels and descriptions.
class RibbonFormationFiboTimeRangeTab : public RibbonFormationTabBase {
public:
    static constexpr unsigned kTabId = 243;
    static constexpr unsigned kSettingsGroup = 281;

    RibbonFormationFiboTimeRangeTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);

protected:
    std::unique_ptr<FormationTab> MakeTab() override;
    bool AddSettingsControls(RibbonGroup& group) override;
};
