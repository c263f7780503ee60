/*
 * Binds the fill button to the Fill parameter through the base class's bool table, which its
 * toggle and update handlers use for this control.
 */
#include "commands/CmdTargetFormationShape.h"

namespace {
constexpr CmdTargetFormationBase::BoolParam kBools[] = {
    {CmdTargetFormationShape::kFill, FormationParam::Fill},
};
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetFormationShape, CmdTargetFormationBase)
    E::CommandRange<&ThisClass::OnToggleBoolParam>(kFill, kFill),
    E::UpdateCommandUI<&ThisClass::OnUpdateBoolParam>(kFill),
END_MESSAGE_MAP()
// clang-format on

CmdTargetFormationShape::CmdTargetFormationShape() : CmdTargetFormationBase(kBools, {}) {}
