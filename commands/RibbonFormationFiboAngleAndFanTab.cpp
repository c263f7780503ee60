/*
 * Gives RibbonFormationTabBase the tab object and settings controls shared by Fibonacci fans and
 * arcs. A false from one step of the settings chain becomes the method's result, and the later
 * controls are not added.
 */
#include "commands/RibbonFormationFiboAngleAndFanTab.h"

#include "commands/FormationTab.h"

namespace {
constexpr unsigned kDescription = 33564;
constexpr unsigned kDescriptionCaption = 33565;
} // namespace

RibbonFormationFiboAngleAndFanTab::RibbonFormationFiboAngleAndFanTab(RibbonsFactory* factory,
                                                                     ValmoroRibbonBar* ribbonBar)
    : RibbonFormationTabBase(factory, ribbonBar, {kTabId, {FiboArcs}, 126, kSettingsGroup})
{
}

std::unique_ptr<FormationTab> RibbonFormationFiboAngleAndFanTab::MakeTab()
{
    return std::make_unique<FormationFiboAngleAndFanTab>(this);
}

bool RibbonFormationFiboAngleAndFanTab::AddSettingsControls(RibbonGroup& group)
{
    // The description check box is number 33564 and takes its caption from 33565.
    return AddShowLabel(group) && AddLabelSwitch(group) && AddCheckBox(group, kDescription, kDescriptionCaption) &&
           AddBindingButton(group);
}
