#pragma once
#include "commands/RibbonFormationTabBase.h"

// The context tab of cycle lines: the cycle length.
class RibbonFormationCycleLinesTab : public RibbonFormationTabBase {
public:
    static constexpr unsigned kTabId = 255;
    static constexpr unsigned kSettingsGroup = 154;

    RibbonFormationCycleLinesTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);

protected:
    std::unique_ptr<FormationTab> MakeTab() override;
    bool AddSettingsControls(RibbonGroup& group) override;
};
