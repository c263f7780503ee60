/*
 * Ties a descriptions switch and a levels popup to the active drawing, the switch through the base
 * class's table and the popup through the shared levels routine.
 */
#include "commands/CmdTargetFormationFiboTimeRange.h"

#include "charttools/FormationCommandRoutines.h"

namespace {
constexpr CmdTargetFormationBase::BoolParam kBools[] = {
    {CmdTargetFormationFiboTimeRange::kDescription, FormationParam::ShowDescriptions},
};
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetFormationFiboTimeRange, CmdTargetFormationBase)
    E::CommandRange<&ThisClass::OnToggleBoolParam>(kDescription, kDescription),
    E::UpdateCommandUI<&ThisClass::OnUpdateBoolParam>(kDescription),
    E::Notify<&ThisClass::OnLevelsExecute>(kNotifyExecute, kLevels),
    E::UpdateCommandUI<&ThisClass::OnUpdateEnableIfActive>(kLevels),
END_MESSAGE_MAP()
// clang-format on

CmdTargetFormationFiboTimeRange::CmdTargetFormationFiboTimeRange() : CmdTargetFormationBase(kBools, {}) {}

void CmdTargetFormationFiboTimeRange::OnLevelsExecute(NotifyHeader*, LResult*)
{
    // The group and command id are enough for the routine, so both handler parameters stay
    // unnamed. The map enables kLevels through OnUpdateEnableIfActive.
    ApplyFormationLevelsFromPopup(kSettingsGroup, kLevels);
}
