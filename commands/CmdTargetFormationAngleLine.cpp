/*
 * Ties one number edit to the Angle parameter through the base class's edit handlers.
 */
#include "commands/CmdTargetFormationAngleLine.h"

namespace {
// The three flags mean that fractions are kept, an active drawing is needed and the regression
// kind plays no part. A typed 45.5 is stored as 45.5, not 45.
constexpr CmdTargetFormationBase::NumericEdit kEdits[] = {
    {CmdTargetFormationAngleLine::kAngle, FormationParam::Angle,
     CmdTargetFormationAngleLine::kSettingsGroup, CmdTargetFormationBase::kDefaultPrecision, false, true, false},
};
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetFormationAngleLine, CmdTargetFormationBase)
    E::NotifyRange<&ThisClass::OnNumericEditExecute>(kNotifyExecute, kAngle, kAngle),
    E::UpdateCommandUI<&ThisClass::OnUpdateNumericEdit>(kAngle),
END_MESSAGE_MAP()
// clang-format on

CmdTargetFormationAngleLine::CmdTargetFormationAngleLine() : CmdTargetFormationBase({}, kEdits) {}
