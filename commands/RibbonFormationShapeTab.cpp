/*
 * Sets up one tab for several shapes: Rectangle and Ellipse are added to the kind the tab object
 * starts with, and a fill check box sits between the label switch and the binding button.
 */
#include "commands/RibbonFormationShapeTab.h"

#include "commands/FormationTab.h"

namespace {
constexpr unsigned kFill = 33616;
constexpr unsigned kFillCaption = 33617;
} // namespace

RibbonFormationShapeTab::RibbonFormationShapeTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
    : RibbonFormationTabBase(factory, ribbonBar, {kTabId, {Rectangle, Ellipse}, 264, kSettingsGroup})
{
}

std::unique_ptr<FormationTab> RibbonFormationShapeTab::MakeTab() { return std::make_unique<FormationShapeTab>(this); }

bool RibbonFormationShapeTab::AddSettingsControls(RibbonGroup& group)
{
    return AddShowLabel(group) && AddLabelSwitch(group) && AddCheckBox(group, kFill, kFillCaption) &&
           AddBindingButton(group);
}
