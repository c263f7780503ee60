#pragma once
#include "commands/RibbonFormationTabBase.h"

// The context tab of Fibonacci time zones: the multiplier and the zones.
class RibbonFormationFiboTimeZoneTab : public RibbonFormationTabBase {
public:
    static constexpr unsigned kTabId = 249;
    static constexpr unsigned kSettingsGroup = 132;

    RibbonFormationFiboTimeZoneTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);

protected:
    std::unique_ptr<FormationTab> MakeTab() override;
    bool AddSettingsControls(RibbonGroup& group) override;
};
