#pragma once
#include "commands/RibbonFormationTabBase.h"

// The context tab of Fibonacci retracements and projections: levels and descriptions.
class RibbonFormationFiboTab : public RibbonFormationTabBase {
public:
    static constexpr unsigned kTabId = 160;
    static constexpr unsigned kSettingsGroup = 267;

    RibbonFormationFiboTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);

protected:
    std::unique_ptr<FormationTab> MakeTab() override;
    bool AddSettingsControls(RibbonGroup& group) override;
};
