/*
 * Gives RibbonFormationTabBase one tab object and one set of label, extension and binding
 * controls, shared by the several line tools listed in the constructor.
 */
#include "commands/RibbonFormationLineTab.h"

#include "commands/FormationTab.h"

RibbonFormationLineTab::RibbonFormationLineTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
    : RibbonFormationTabBase(factory, ribbonBar, {kTabId, {Segment, Ray, ParallelChannel}, 257, kSettingsGroup})
{
}

std::unique_ptr<FormationTab> RibbonFormationLineTab::MakeTab() { return std::make_unique<FormationLineTab>(this); }

bool RibbonFormationLineTab::AddSettingsControls(RibbonGroup& group)
{
    return AddShowLabel(group) && AddLabelSwitch(group) && AddExtendControls(group) && AddBindingButton(group);
}
