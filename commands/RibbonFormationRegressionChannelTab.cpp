/*
 * Sets up the regression channel's tab through the base class, supplying its ids, its tab object
 * and the settings controls in the order they are added.
 */
#include "commands/RibbonFormationRegressionChannelTab.h"

#include "commands/FormationTab.h"

namespace {
constexpr unsigned kPrice = 33492;
constexpr unsigned kPriceCaption = 33490;
constexpr unsigned kKind = 33493;
constexpr unsigned kKindCaption = 33491;
constexpr unsigned kDeviation = 33494;
} // namespace

RibbonFormationRegressionChannelTab::RibbonFormationRegressionChannelTab(RibbonsFactory* factory,
                                                                         ValmoroRibbonBar* ribbonBar)
    : RibbonFormationTabBase(factory, ribbonBar, {kTabId, {}, 260, kSettingsGroup})
{
}

std::unique_ptr<FormationTab> RibbonFormationRegressionChannelTab::MakeTab()
{
    return std::make_unique<FormationRegressionChannelTab>(this);
}

bool RibbonFormationRegressionChannelTab::AddSettingsControls(RibbonGroup& group)
{
    // The price and kind ids are also the ids their drop-down menus are loaded by. Price begins a
    // new column, while kind and deviation pass false and stay in it.
    return AddShowLabel(group) && AddLabelSwitch(group) && AddExtendControls(group) &&
           AddMenuPopup(group, kPrice, kPriceCaption, 523, true) &&
           AddMenuPopup(group, kKind, kKindCaption, 520, false) &&
           AddNumericEdit(group, kDeviation, RibbonEditExControl::ValueType::Number, 95, 25, false) &&
           AddBindingButton(group);
}
