/*
 * Gives RibbonFormationTabBase the tab object and settings controls shared by Fibonacci
 * retracements and projections. One && chain adds the levels popup, then a text label, then the
 * two check boxes it heads.
 */
#include "commands/RibbonFormationFiboTab.h"

#include "charttools/FormationFiboLevelsWindowManager.h"
#include "commands/FormationTab.h"
#include "commands/MainTabControls.h"
#include "ribbon/RibbonHelpers.h"

using namespace MainTabControls;

namespace {
constexpr unsigned kLevels = 33495;
constexpr unsigned kLevelsCaption = 33496;
constexpr unsigned kDescriptionsLabel = 33518;
// Each check box's caption number is its own plus two, 33559 with 33561 and 33560 with 33562,
// whereas the caption of kLevels is the next number.
constexpr unsigned kPercent = 33559;
constexpr unsigned kPercentCaption = 33561;
constexpr unsigned kValues = 33560;
constexpr unsigned kValuesCaption = 33562;
} // namespace

RibbonFormationFiboTab::RibbonFormationFiboTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
    : RibbonFormationTabBase(factory, ribbonBar, {kTabId, {FiboProjection}, 267, kSettingsGroup})
{
}

std::unique_ptr<FormationTab> RibbonFormationFiboTab::MakeTab() { return std::make_unique<FormationFiboTab>(this); }

bool RibbonFormationFiboTab::AddSettingsControls(RibbonGroup& group)
{
    // Each call makes a new levels manager and hands it to the popup, keeping no reference here.
    return AddShowLabel(group) && AddLabelSwitch(group) &&
           AddManagedPopup(group, kLevels, std::make_shared<FormationFiboLevelsWindowManager>(), ControlType::Popup,
                           525, 0, kLevelsCaption) &&
           AddCaptionLabel(group, kDescriptionsLabel, ControlCaption(kDescriptionsLabel), true) &&
           AddCheckBox(group, kPercent, kPercentCaption) && AddCheckBox(group, kValues, kValuesCaption) &&
           AddBindingButton(group);
}
