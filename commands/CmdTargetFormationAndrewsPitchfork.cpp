/*
 * Ties one ribbon switch to the ShowConnector parameter; the base class's handlers do the toggling
 * and the check mark from the table below.
 */
#include "commands/CmdTargetFormationAndrewsPitchfork.h"

namespace {
// The base class keeps only a span over this table, so it must live as long as the target.
constexpr CmdTargetFormationBase::BoolParam kBools[] = {
    {CmdTargetFormationAndrewsPitchfork::kConnector, FormationParam::ShowConnector},
};
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetFormationAndrewsPitchfork, CmdTargetFormationBase)
    E::CommandRange<&ThisClass::OnToggleBoolParam>(kConnector, kConnector),
    E::UpdateCommandUI<&ThisClass::OnUpdateBoolParam>(kConnector),
END_MESSAGE_MAP()
// clang-format on

CmdTargetFormationAndrewsPitchfork::CmdTargetFormationAndrewsPitchfork() : CmdTargetFormationBase(kBools, {}) {}
