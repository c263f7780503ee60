#pragma once
#include "commands/RibbonFormationTabBase.h"

// The context tab of text boxes; no drawing is of this kind, so the tab is never offered.
class RibbonFormationTextboxTab : public RibbonFormationTabBase {
public:
    static constexpr unsigned kTabId = 254;
    static constexpr unsigned kSettingsGroup = 214;

    RibbonFormationTextboxTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);

protected:
    std::unique_ptr<FormationTab> MakeTab() override;
    bool AddSettingsControls(RibbonGroup& group) override;
};
