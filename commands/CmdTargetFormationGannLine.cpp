/*
 * Connects the increment edit of the Gann line and grid to the base class's numeric-edit handlers.
 * The table row names the control, the parameter and the settings group, and the constructor
 * passes no bool table.
 */
#include "commands/CmdTargetFormationGannLine.h"

namespace {
constexpr CmdTargetFormationBase::NumericEdit kEdits[] = {
    {CmdTargetFormationGannLine::kIncrement, FormationParam::GannIncrement,
     CmdTargetFormationGannLine::kSettingsGroup, CmdTargetFormationBase::kDefaultPrecision, false, true, false},
};
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetFormationGannLine, CmdTargetFormationBase)
    E::NotifyRange<&ThisClass::OnNumericEditExecute>(kNotifyExecute, kIncrement, kIncrement),
    E::UpdateCommandUI<&ThisClass::OnUpdateNumericEdit>(kIncrement),
END_MESSAGE_MAP()
// clang-format on

CmdTargetFormationGannLine::CmdTargetFormationGannLine() : CmdTargetFormationBase({}, kEdits) {}
