#pragma once
#include "commands/RibbonFormationTabBase.h"

// The context tab of the regression channel: its price, kind and deviation.
class RibbonFormationRegressionChannelTab : public RibbonFormationTabBase {
public:
    static constexpr unsigned kTabId = 157;
    static constexpr unsigned kSettingsGroup = 260;

    RibbonFormationRegressionChannelTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);

protected:
    std::unique_ptr<FormationTab> MakeTab() override;
    bool AddSettingsControls(RibbonGroup& group) override;
};
