#pragma once
#include "commands/RibbonFormationTabBase.h"

// The context tab of Andrew's pitchfork: its connector to the label.
class RibbonFormationAndrewsPitchforkTab : public RibbonFormationTabBase {
public:
    static constexpr unsigned kTabId = 156;
    static constexpr unsigned kSettingsGroup = 259;

    RibbonFormationAndrewsPitchforkTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);

protected:
    std::unique_ptr<FormationTab> MakeTab() override;
    bool AddSettingsControls(RibbonGroup& group) override;
};
