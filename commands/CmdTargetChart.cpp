#include "commands/CmdTargetChart.h"

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetChart, CmdTargetBase)
    // The gallery popups only drop down; their galleries do the work.
    E::Command<&ThisClass::DoNothing>(kStandardPointers),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kStandardPointers),
    E::Command<&ThisClass::DoNothing>(kAveragePointers),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kAveragePointers),
    E::Command<&ThisClass::DoNothing>(kOscillatorPointers),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kOscillatorPointers),
    E::Command<&ThisClass::DoNothing>(kUserPointers),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kUserPointers),
END_MESSAGE_MAP()
// clang-format on
