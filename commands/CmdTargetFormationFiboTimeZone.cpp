/*
 * Ties the time-zone multiplier edit to its drawing parameter through a one-row table given to the
 * base class, whose shared handlers then serve the control. The levels popup has its own handler
 * instead, and its update entry keeps it enabled whether or not a drawing is active.
 */
#include "commands/CmdTargetFormationFiboTimeZone.h"

#include "charttools/FormationCommandRoutines.h"

namespace {
constexpr CmdTargetFormationBase::NumericEdit kEdits[] = {
    {CmdTargetFormationFiboTimeZone::kMultiplier, FormationParam::TimeZoneMultiplier,
     CmdTargetFormationFiboTimeZone::kSettingsGroup, 0, false, false, false},
};
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetFormationFiboTimeZone, CmdTargetFormationBase)
    E::NotifyRange<&ThisClass::OnNumericEditExecute>(kNotifyExecute, kMultiplier, kMultiplier),
    E::UpdateCommandUI<&ThisClass::OnUpdateNumericEdit>(kMultiplier),
    E::Notify<&ThisClass::OnLevelsExecute>(kNotifyExecute, kLevels),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kLevels),
END_MESSAGE_MAP()
// clang-format on

CmdTargetFormationFiboTimeZone::CmdTargetFormationFiboTimeZone() : CmdTargetFormationBase({}, kEdits) {}

void CmdTargetFormationFiboTimeZone::OnLevelsExecute(NotifyHeader*, LResult*)
{
    // The group id and the control id together name the popup whose levels are applied.
    ApplyFormationLevelsFromPopup(kSettingsGroup, kLevels);
}
