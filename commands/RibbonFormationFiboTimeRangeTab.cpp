/*
 * Gives RibbonFormationTabBase the tab object and settings controls for the Fibonacci time range.
 * The label controls and the levels popup come first, and the description button and binding
 * button are tried only if those succeeded.
 */
#include "commands/RibbonFormationFiboTimeRangeTab.h"

#include "charttools/FormationFiboLevelsWindowManager.h"
#include "commands/FormationTab.h"
#include "commands/MainTabControls.h"

using namespace MainTabControls;

namespace {
constexpr unsigned kLevels = 33555;
constexpr unsigned kLevelsCaption = 33556;
constexpr unsigned kDescription = 33557;
constexpr unsigned kDescriptionCaption = 33558;
} // namespace

RibbonFormationFiboTimeRangeTab::RibbonFormationFiboTimeRangeTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
    : RibbonFormationTabBase(factory, ribbonBar, {kTabId, {}, 281, kSettingsGroup})
{
}

std::unique_ptr<FormationTab> RibbonFormationFiboTimeRangeTab::MakeTab()
{
    return std::make_unique<FormationFiboTimeRangeTab>(this);
}

bool RibbonFormationFiboTimeRangeTab::AddSettingsControls(RibbonGroup& group)
{
    if (!AddShowLabel(group) || !AddLabelSwitch(group) ||
        !AddManagedPopup(group, kLevels, std::make_shared<FormationFiboLevelsWindowManager>(), ControlType::Popup, 525,
                         0, kLevelsCaption))
        return false;
    // Descriptions are switched by a button here, not a check box. AddButton returns the control
    // itself, so a null pointer is the failure that ends the method with false.
    Control* description = AddButton(*GetRibbonsFactory(), &group, kDescription, kDescriptionCaption, 573, 574, true);
    return description && AddBindingButton(group);
}
