/*
 * Sets up the text box tab, which reports no settings group (0) yet still builds group 214,
 * holding just the binding button.
 */
#include "commands/RibbonFormationTextboxTab.h"

#include "commands/FormationTab.h"

RibbonFormationTextboxTab::RibbonFormationTextboxTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
    : RibbonFormationTabBase(factory, ribbonBar, {kTabId, {}, 0, kSettingsGroup})
{
}

std::unique_ptr<FormationTab> RibbonFormationTextboxTab::MakeTab()
{
    return std::make_unique<FormationTextboxTab>(this);
}

bool RibbonFormationTextboxTab::AddSettingsControls(RibbonGroup& group) { return AddBindingButton(group); }
