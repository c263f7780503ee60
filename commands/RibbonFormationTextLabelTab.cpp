/*
 * Gives text labels a tab whose settings group holds just the binding button, with the same id,
 * 80, reported to the tab and built.
 */
#include "commands/RibbonFormationTextLabelTab.h"

#include "commands/FormationTab.h"

RibbonFormationTextLabelTab::RibbonFormationTextLabelTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
    : RibbonFormationTabBase(factory, ribbonBar, {kTabId, {}, 80, kSettingsGroup})
{
}

std::unique_ptr<FormationTab> RibbonFormationTextLabelTab::MakeTab()
{
    return std::make_unique<FormationTextLabelTab>(this);
}

bool RibbonFormationTextLabelTab::AddSettingsControls(RibbonGroup& group) { return AddBindingButton(group); }
