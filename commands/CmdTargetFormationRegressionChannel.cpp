/*
 * Lets the user set the regression channel's price, kind and deviation on the active drawing.
 * Price and kind menu ids are converted to parameter values by PriceOf and KindOf, used alike when
 * storing a choice and when marking the current one. The deviation goes through the base class's
 * numeric-edit table.
 */
#include "commands/CmdTargetFormationRegressionChannel.h"

#include "charttools/FormationCommandRoutines.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/ui/CmdUI.h"
#include "platform/util/SimpleValue.h"

namespace {

using C = CmdTargetFormationRegressionChannel;

constexpr CmdTargetFormationBase::NumericEdit kEdits[] = {
    // In the settings group of whichever drawing's tab is selected.
    {C::kDeviation, FormationParam::RegressionDeviation, 0, C::kDefaultPrecision, false, true, true},
};

// The parameter value of a price item: 0 open, 1 close, 2 high, 3 low.
unsigned PriceOf(unsigned id)
{
    // The menu order differs from the value order, so the id cannot simply be offset: kLow is the
    // second item but has value 3. kClose takes the default.
    switch (id) {
    case C::kOpen: return 0;
    case C::kLow: return 3;
    case C::kHigh: return 2;
    default: return 1;
    }
}

// Relies on the kind ids being consecutive from kRaff: 33509 gives 0, 33510 gives 1 and 33511
// gives 2. An id below kRaff would wrap to a huge unsigned value.
unsigned KindOf(unsigned id) { return id - C::kRaff; }

} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetFormationRegressionChannel, CmdTargetFormationBase)
    E::NotifyRange<&ThisClass::OnNumericEditExecute>(kNotifyExecute, kDeviation, kDeviation),
    E::UpdateCommandUI<&ThisClass::OnUpdateNumericEdit>(kDeviation),
    E::CommandRange<&ThisClass::OnPrice>(kOpen, kClose),
    E::UpdateCommandUIRange<&ThisClass::OnUpdatePrice>(kOpen, kClose),
    E::CommandRange<&ThisClass::OnKind>(kRaff, kMeanDeviation),
    E::UpdateCommandUIRange<&ThisClass::OnUpdateKind>(kRaff, kMeanDeviation),
    E::UpdateCommandUI<&ThisClass::OnUpdateEnableIfActive>(kPricePopup),
    E::UpdateCommandUI<&ThisClass::OnUpdateEnableIfActive>(kKindPopup),
END_MESSAGE_MAP()
// clang-format on

CmdTargetFormationRegressionChannel::CmdTargetFormationRegressionChannel() : CmdTargetFormationBase({}, kEdits) {}

void CmdTargetFormationRegressionChannel::OnPrice(unsigned id)
{
    ActiveObjectsContainer::UpdateActiveFormationParameter(FormationParam::RegressionPrice, SimpleValue(PriceOf(id)));
}

void CmdTargetFormationRegressionChannel::OnUpdatePrice(CmdUI* ui)
{
    // The helper gets the value this item stands for, not the current one.
    UpdateRegressionPriceUI(ui, PriceOf(ui->GetID()));
}

void CmdTargetFormationRegressionChannel::OnKind(unsigned id)
{
    ActiveObjectsContainer::UpdateActiveFormationParameter(FormationParam::RegressionKind, SimpleValue(KindOf(id)));
}

void CmdTargetFormationRegressionChannel::OnUpdateKind(CmdUI* ui)
{
    UpdateRegressionChannelTypeUI(ui, KindOf(ui->GetID()));
}
