/*
 * Binds the show-value button to the ShowLineValue parameter through the base class's bool table.
 * One table row and one id serve both vertical and horizontal lines, and no numeric edits are
 * passed.
 */
#include "commands/CmdTargetFormationVerticalHorizontalLine.h"

namespace {
constexpr CmdTargetFormationBase::BoolParam kBools[] = {
    {CmdTargetFormationVerticalHorizontalLine::kShowValue, FormationParam::ShowLineValue},
};
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetFormationVerticalHorizontalLine, CmdTargetFormationBase)
    E::CommandRange<&ThisClass::OnToggleBoolParam>(kShowValue, kShowValue),
    E::UpdateCommandUI<&ThisClass::OnUpdateBoolParam>(kShowValue),
END_MESSAGE_MAP()
// clang-format on

CmdTargetFormationVerticalHorizontalLine::CmdTargetFormationVerticalHorizontalLine()
    : CmdTargetFormationBase(kBools, {})
{
}
