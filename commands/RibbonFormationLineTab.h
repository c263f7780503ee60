#pragma once
#include "commands/RibbonFormationTabBase.h"

// The context tab of lines, rays, straight lines and parallel channels.
class RibbonFormationLineTab : public RibbonFormationTabBase {
public:
    static constexpr unsigned kTabId = 155;
    static constexpr unsigned kSettingsGroup = 257;

    RibbonFormationLineTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);

protected:
    std::unique_ptr<FormationTab> MakeTab() override;
    bool AddSettingsControls(RibbonGroup& group) override;
};
