#pragma once
#include "commands/RibbonFormationTabBase.h"

// The context tab of the fan: whether its lines go on.
class RibbonFormationFanTab : public RibbonFormationTabBase {
public:
    static constexpr unsigned kTabId = 256;
    static constexpr unsigned kSettingsGroup = 270;

    RibbonFormationFanTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);

protected:
    std::unique_ptr<FormationTab> MakeTab() override;
    bool AddSettingsControls(RibbonGroup& group) override;
};
