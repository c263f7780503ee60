/*
 * Plugs text labels into the shared tab builder by supplying the ids, the tab object and the
 * settings controls that the base asks for.
 */
#pragma once
#include "commands/RibbonFormationTabBase.h"

// The context tab of text labels.
class RibbonFormationTextLabelTab : public RibbonFormationTabBase {
public:
    static constexpr unsigned kTabId = 103;
    static constexpr unsigned kSettingsGroup = 80;

    RibbonFormationTextLabelTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);

protected:
    std::unique_ptr<FormationTab> MakeTab() override;
    bool AddSettingsControls(RibbonGroup& group) override;
};
