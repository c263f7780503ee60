/*
 * Ties two switches and a levels popup to the active drawing. The switches run through the base
 * class's table, while executing the popup calls the levels routine shared with other targets.
 */
#include "commands/CmdTargetFormationFibo.h"

#include "charttools/FormationCommandRoutines.h"

namespace {
// kPercent switches ShowDescriptions, and kValues has a parameter of its own, so the two can be on
// together.
constexpr CmdTargetFormationBase::BoolParam kBools[] = {
    {CmdTargetFormationFibo::kPercent, FormationParam::ShowDescriptions},
    {CmdTargetFormationFibo::kValues, FormationParam::ShowValues},
};
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetFormationFibo, CmdTargetFormationBase)
    E::CommandRange<&ThisClass::OnToggleBoolParam>(kPercent, kPercent),
    E::UpdateCommandUI<&ThisClass::OnUpdateBoolParam>(kPercent),
    E::CommandRange<&ThisClass::OnToggleBoolParam>(kValues, kValues),
    E::UpdateCommandUI<&ThisClass::OnUpdateBoolParam>(kValues),
    E::Notify<&ThisClass::OnLevelsExecute>(kNotifyExecute, kLevels),
    E::UpdateCommandUI<&ThisClass::OnUpdateEnableIfActive>(kLevels),
END_MESSAGE_MAP()
// clang-format on

CmdTargetFormationFibo::CmdTargetFormationFibo() : CmdTargetFormationBase(kBools, {}) {}

void CmdTargetFormationFibo::OnLevelsExecute(NotifyHeader*, LResult*)
{
    // The notification is not needed: the routine is given the popup's group, 267, and its id,
    // 33495.
    ApplyFormationLevelsFromPopup(kSettingsGroup, kLevels);
}
