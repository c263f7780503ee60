/*
 * Gives RibbonFormationTabBase the tab object and settings controls for Fibonacci time zones, with
 * the multiplier edit placed before the levels popup.
 */
#include "commands/RibbonFormationFiboTimeZoneTab.h"

#include "charttools/FormationFiboTimzoneLevelsWindowManager.h"
#include "commands/FormationTab.h"

namespace {
constexpr unsigned kMultiplier = 33498;
constexpr unsigned kLevels = 33497;
} // namespace

RibbonFormationFiboTimeZoneTab::RibbonFormationFiboTimeZoneTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
    : RibbonFormationTabBase(factory, ribbonBar, {kTabId, {}, 132, kSettingsGroup})
{
}

std::unique_ptr<FormationTab> RibbonFormationFiboTimeZoneTab::MakeTab()
{
    return std::make_unique<FormationFiboTimeZoneTab>(this);
}

bool RibbonFormationFiboTimeZoneTab::AddSettingsControls(RibbonGroup& group)
{
    // The multiplier is edited as PositiveNumber, not plain Number. The popup's last argument, the
    // caption number, is 0, so this file has no caption constant for kLevels.
    return AddShowLabel(group) && AddLabelSwitch(group) &&
           AddNumericEdit(group, kMultiplier, RibbonEditExControl::ValueType::PositiveNumber, 90, 20, true) &&
           AddManagedPopup(group, kLevels, std::make_shared<FormationFiboTimzoneLevelsWindowManager>(),
                           ControlType::ButtonPopup, 525, 0, 0) &&
           AddBindingButton(group);
}
