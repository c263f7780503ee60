/*
 * Connects ribbon commands to the active drawing's parameters. Update routines first test for an
 * active drawing and then derive the control's enabled and checked state from a parameter; the
 * writing routines send a SimpleValue back through ActiveObjectsContainer. Fibonacci levels travel
 * wrapped in a FiboFormationParamValue, packed when a popup is applied and unpacked when one is
 * filled.
 */
#include "charttools/FormationCommandRoutines.h"

#include "charttools/IFiboFormationPopupManager.h"
#include "platform/kit/PopupWindowManager.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/FiboFormationParamValue.h"
#include "platform/ui/CmdUI.h"
#include "platform/util/SimpleValue.h"
#include "ribbon/RibbonHelpers.h"

using AOC = ActiveObjectsContainer;

void ToggleFormationBoolParam(FormationParam::Type param)
{
    const bool current = AOC::GetActiveFormationParameter(param).AsBool();
    AOC::UpdateActiveFormationParameter(param, SimpleValue(!current));
}

void UpdateFormationBoolParamUI(CmdUI* ui, FormationParam::Type param)
{
    if (!AOC::IsFormationActive()) {
        // Returns before any parameter is read; the check mark is left as it was.
        ui->Enable(false);
        return;
    }
    ui->Enable(true);
    ui->SetCheck(AOC::GetActiveFormationParameter(param).AsBool() ? 1 : 0);
}

void EnableIfFormationActive(CmdUI* ui) { ui->Enable(AOC::IsFormationActive()); }

void ApplyFormationLevelsFromPopup(unsigned groupId, unsigned controlId)
{
    // A failed lookup or cast makes each later step null too, so the single test of levels covers
    // a missing control, a manager of another kind and a popup without levels.
    auto* popup = dynamic_cast<RibbonControlPopupEx*>(FindRibbonControl(groupId, controlId));
    auto* manager = popup ? dynamic_cast<IFiboFormationPopupManager*>(popup->GetPopupWindowManager()) : nullptr;
    std::shared_ptr<FiboLevelsContainer> levels = manager ? manager->GetLevels() : nullptr;
    if (!levels)
        return;
    auto value = std::make_shared<FiboFormationParamValue>(std::move(levels));
    AOC::UpdateActiveFormationParameter(FormationParam::FiboLevels,
                                        SimpleValue(std::shared_ptr<SimpleValueObject>(std::move(value))));
}

std::shared_ptr<FiboLevelsContainer> GetActiveFormationFiboLevels()
{
    const SimpleValue value = AOC::GetActiveFormationParameter(FormationParam::FiboLevels);
    // A parameter holding no object, or an object of another type, ends as null here.
    const auto* levels = dynamic_cast<const FiboFormationParamValue*>(value.AsObject().get());
    return levels ? levels->Levels() : nullptr;
}

void UpdateRegressionPriceUI(CmdUI* ui, unsigned price)
{
    if (!AOC::IsFormationActive()) {
        ui->Enable(false);
        return;
    }
    constexpr unsigned kClose = 1;
    // Without OHLC data, price 3 is disabled while price 1 stays usable. The check mark below does
    // not depend on this, so a disabled item can still show as the chosen one.
    ui->Enable(price == kClose || AOC::GetActiveFormationParameter(FormationParam::OhlcAvailable).AsBool());
    ui->SetCheck(AOC::GetActiveFormationParameter(FormationParam::RegressionPrice).AsUnsigned() == price ? 1 : 0);
}

void UpdateRegressionChannelTypeUI(CmdUI* ui, unsigned kind)
{
    if (!AOC::IsFormationActive()) {
        ui->Enable(false);
        return;
    }
    ui->Enable(true);
    ui->SetCheck(AOC::GetActiveFormationParameter(FormationParam::RegressionKind).AsUnsigned() == kind ? 1 : 0);
}
