/*
 * Gives RibbonFormationTabBase the fan's tab object and its settings controls, stopping at the
 * first control that fails.
 */
#include "commands/RibbonFormationFanTab.h"

#include "commands/FormationTab.h"
#include "commands/MainTabControls.h"

using namespace MainTabControls;

namespace {
constexpr unsigned kExtend = 33570;
} // namespace

RibbonFormationFanTab::RibbonFormationFanTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
    : RibbonFormationTabBase(factory, ribbonBar, {kTabId, {}, 270, kSettingsGroup})
{
}

std::unique_ptr<FormationTab> RibbonFormationFanTab::MakeTab() { return std::make_unique<FormationFanTab>(this); }

bool RibbonFormationFanTab::AddSettingsControls(RibbonGroup& group)
{
    // kExtend is passed twice, as command and as caption, so changing it moves both. The factory
    // is dereferenced, so it must exist by now.
    return AddShowLabel(group) && AddLabelSwitch(group) &&
           AddButton(*GetRibbonsFactory(), &group, kExtend, kExtend, 575, 576) && AddBindingButton(group);
}
