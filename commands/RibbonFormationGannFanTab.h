#pragma once
#include "commands/RibbonFormationTabBase.h"

// The context tab of the Gann fan: its lines and descriptions.
class RibbonFormationGannFanTab : public RibbonFormationTabBase {
public:
    static constexpr unsigned kTabId = 250;
    static constexpr unsigned kSettingsGroup = 136;

    RibbonFormationGannFanTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);

protected:
    std::unique_ptr<FormationTab> MakeTab() override;
    bool AddSettingsControls(RibbonGroup& group) override;
};
