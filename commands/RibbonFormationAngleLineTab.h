#pragma once
#include "commands/RibbonFormationTabBase.h"

// The context tab of the line at an angle: its angle and extensions.
class RibbonFormationAngleLineTab : public RibbonFormationTabBase {
public:
    static constexpr unsigned kTabId = 123;
    static constexpr unsigned kSettingsGroup = 110;

    RibbonFormationAngleLineTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);

protected:
    std::unique_ptr<FormationTab> MakeTab() override;
    bool AddSettingsControls(RibbonGroup& group) override;
};
