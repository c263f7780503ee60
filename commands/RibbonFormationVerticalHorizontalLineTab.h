#pragma once
#include "commands/RibbonFormationTabBase.h"

// The context tab of vertical and horizontal lines: whether the value shows.
class RibbonFormationVerticalHorizontalLineTab : public RibbonFormationTabBase {
public:
    static constexpr unsigned kTabId = 224;
    static constexpr unsigned kSettingsGroup = 277;

    RibbonFormationVerticalHorizontalLineTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);

protected:
    std::unique_ptr<FormationTab> MakeTab() override;
    bool AddSettingsControls(RibbonGroup& group) override;
};
