/*
 * Ties the cycle length edit to its parameter through the base class's edit handlers, which do the
 * parsing and the display.
 */
#include "commands/CmdTargetFormationCycleLines.h"

namespace {
// Precision 0 goes with the whole-number flag: a typed 20.7 is stored as 20 and shown without
// decimals.
constexpr CmdTargetFormationBase::NumericEdit kEdits[] = {
    {CmdTargetFormationCycleLines::kLength, FormationParam::CycleLength,
     CmdTargetFormationCycleLines::kSettingsGroup, 0, true, true, false},
};
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetFormationCycleLines, CmdTargetFormationBase)
    E::NotifyRange<&ThisClass::OnNumericEditExecute>(kNotifyExecute, kLength, kLength),
    E::UpdateCommandUI<&ThisClass::OnUpdateNumericEdit>(kLength),
END_MESSAGE_MAP()
// clang-format on

CmdTargetFormationCycleLines::CmdTargetFormationCycleLines() : CmdTargetFormationBase({}, kEdits) {}
