/*
 * Gives RibbonFormationTabBase the tab object and settings controls for the Gann fan.
 */
#include "commands/RibbonFormationGannFanTab.h"

#include "charttools/FormationGannFanLevelsWindowManager.h"
#include "commands/FormationTab.h"

namespace {
constexpr unsigned kLevels = 33566;
constexpr unsigned kLevelsCaption = 33567;
constexpr unsigned kDescription = 33568;
constexpr unsigned kDescriptionCaption = 33569;
} // namespace

RibbonFormationGannFanTab::RibbonFormationGannFanTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
    : RibbonFormationTabBase(factory, ribbonBar, {kTabId, {}, 136, kSettingsGroup})
{
}

std::unique_ptr<FormationTab> RibbonFormationGannFanTab::MakeTab()
{
    return std::make_unique<FormationGannFanTab>(this);
}

bool RibbonFormationGannFanTab::AddSettingsControls(RibbonGroup& group)
{
    // The levels popup opens the chain, ahead of the label controls, so if it is refused the group
    // gets none of the others. Its manager is created for this call and passed on, with no
    // reference kept in the tab.
    return AddManagedPopup(group, kLevels, std::make_shared<FormationGannFanLevelsWindowManager>(),
                           ControlType::ButtonPopup, 525, 526, kLevelsCaption) &&
           AddShowLabel(group) && AddLabelSwitch(group) && AddCheckBox(group, kDescription, kDescriptionCaption) &&
           AddBindingButton(group);
}
