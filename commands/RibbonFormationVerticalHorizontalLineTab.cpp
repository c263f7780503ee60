/*
 * Sets up one tab for both line directions: HorizontalLine is added to the kind the tab object
 * starts with, and a check box for the value joins the label controls.
 */
#include "commands/RibbonFormationVerticalHorizontalLineTab.h"

#include "commands/FormationTab.h"

namespace {
constexpr unsigned kShowValue = 33615;
} // namespace

RibbonFormationVerticalHorizontalLineTab::RibbonFormationVerticalHorizontalLineTab(RibbonsFactory* factory,
                                                                                   ValmoroRibbonBar* ribbonBar)
    : RibbonFormationTabBase(factory, ribbonBar, {kTabId, {HorizontalLine}, 277, kSettingsGroup})
{
}

std::unique_ptr<FormationTab> RibbonFormationVerticalHorizontalLineTab::MakeTab()
{
    return std::make_unique<FormationVerticalHorizontalLineTab>(this);
}

bool RibbonFormationVerticalHorizontalLineTab::AddSettingsControls(RibbonGroup& group)
{
    // The check box uses one id for both control and caption, and false clears its tooltip.
    return AddShowLabel(group) && AddLabelSwitch(group) && AddCheckBox(group, kShowValue, kShowValue, false) &&
           AddBindingButton(group);
}
