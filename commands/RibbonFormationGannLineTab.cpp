/*
 * Gives RibbonFormationTabBase the tab object and settings controls shared by the Gann line and
 * grid.
 */
#include "commands/RibbonFormationGannLineTab.h"

#include "commands/FormationTab.h"

namespace {
constexpr unsigned kIncrement = 33501;
} // namespace

RibbonFormationGannLineTab::RibbonFormationGannLineTab(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
    : RibbonFormationTabBase(factory, ribbonBar, {kTabId, {GannGrid}, 152, kSettingsGroup})
{
}

std::unique_ptr<FormationTab> RibbonFormationGannLineTab::MakeTab()
{
    return std::make_unique<FormationGannLineTab>(this);
}

bool RibbonFormationGannLineTab::AddSettingsControls(RibbonGroup& group)
{
    // The increment edit comes first, and the label switch with its literal text is added only if
    // the edit was.
    return AddNumericEdit(group, kIncrement, RibbonEditExControl::ValueType::Number, 90, 25, false) &&
           AddLabelSwitch(group, L"Etykieta") && AddBindingButton(group);
}
