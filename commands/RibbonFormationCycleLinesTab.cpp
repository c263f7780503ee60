/*
 * Gives RibbonFormationTabBase the tab object and settings controls for cycle lines. The chain
 * runs from the label controls through the length edit to the binding button, and a false from one
 * leaves out those after it.
 */
#include "commands/RibbonFormationCycleLinesTab.h"

#include "commands/FormationTab.h"

namespace {
constexpr unsigned kLength = 33503;
} // namespace

RibbonFormationCycleLinesTab::RibbonFormationCycleLinesTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
    : RibbonFormationTabBase(factory, ribbonBar, {kTabId, {}, 154, kSettingsGroup})
{
}

std::unique_ptr<FormationTab> RibbonFormationCycleLinesTab::MakeTab()
{
    return std::make_unique<FormationCycleLinesTab>(this);
}

bool RibbonFormationCycleLinesTab::AddSettingsControls(RibbonGroup& group)
{
    return AddShowLabel(group) && AddLabelSwitch(group) &&
           AddNumericEdit(group, kLength, RibbonEditExControl::ValueType::Number, 100, 20, true) &&
           AddBindingButton(group);
}
