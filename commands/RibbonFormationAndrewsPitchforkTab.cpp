/*
 * Gives RibbonFormationTabBase the pitchfork's tab object and its settings controls. The controls
 * form one && chain, so the binding button is added only after the label controls and the
 * connector check box have succeeded.
 */
#include "commands/RibbonFormationAndrewsPitchforkTab.h"

#include "commands/FormationTab.h"

namespace {
constexpr unsigned kConnector = 33479;
constexpr unsigned kConnectorCaption = 33480;
} // namespace

RibbonFormationAndrewsPitchforkTab::RibbonFormationAndrewsPitchforkTab(RibbonsFactory* factory,
                                                                       ValmoroRibbonBar* ribbonBar)
    : RibbonFormationTabBase(factory, ribbonBar, {kTabId, {}, 259, kSettingsGroup})
{
}

std::unique_ptr<FormationTab> RibbonFormationAndrewsPitchforkTab::MakeTab()
{
    return std::make_unique<FormationAndrewsPitchforkTab>(this);
}

bool RibbonFormationAndrewsPitchforkTab::AddSettingsControls(RibbonGroup& group)
{
    // The check box takes two numbers, 33479 for the control and 33480 for its caption.
    return AddShowLabel(group) && AddLabelSwitch(group) && AddCheckBox(group, kConnector, kConnectorCaption) &&
           AddBindingButton(group);
}
