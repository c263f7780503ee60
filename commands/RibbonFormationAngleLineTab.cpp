/*
 * Gives RibbonFormationTabBase the tab object and settings controls for a line drawn by angle,
 * with the numeric angle edit first in the chain.
 */
#include "commands/RibbonFormationAngleLineTab.h"

#include "commands/FormationTab.h"

namespace {
constexpr unsigned kAngle = 33664;
} // namespace

RibbonFormationAngleLineTab::RibbonFormationAngleLineTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
    : RibbonFormationTabBase(factory, ribbonBar, {kTabId, {}, 110, kSettingsGroup})
{
}

std::unique_ptr<FormationTab> RibbonFormationAngleLineTab::MakeTab()
{
    return std::make_unique<FormationLineByAngleTab>(this);
}

bool RibbonFormationAngleLineTab::AddSettingsControls(RibbonGroup& group)
{
    // There is no AddShowLabel here, and the label switch gets its text directly as a literal.
    return AddNumericEdit(group, kAngle, RibbonEditExControl::ValueType::Number, 60, 35, false, false) &&
           AddLabelSwitch(group, L"Etykieta") && AddExtendControls(group) && AddBindingButton(group);
}
