#pragma once
#include "platform/modules/chart/FormationType.h"

#include <memory>

class CmdUI;
class FiboLevelsContainer;

// What the command targets of a selected drawing's tab share: they read and
// write the active chart's active drawing (ActiveObjectsContainer). UI
// thread only.

// Writes the negation of the boolean parameter; the control is disabled
// while no drawing is active, so nothing checks for one here.
void ToggleFormationBoolParam(FormationParam::Type param);
// Enabled and checked by the boolean parameter with an active drawing;
// disabled without one.
void UpdateFormationBoolParamUI(CmdUI* ui, FormationParam::Type param);
void EnableIfFormationActive(CmdUI* ui);
// Takes the levels of the level popup (that control of that group) and
// writes them as the active drawing's Fibonacci levels; nothing happens
// when the control or its popup is missing or has no levels.
void ApplyFormationLevelsFromPopup(unsigned groupId, unsigned controlId);
// The active drawing's Fibonacci levels (a copy); null without them.
std::shared_ptr<FiboLevelsContainer> GetActiveFormationFiboLevels();
// The regression channel's price items (0 open, 1 close, 2 high, 3 low):
// the close always, the others only when the series has them.
void UpdateRegressionPriceUI(CmdUI* ui, unsigned price);
// The regression channel's kind items (0 Raff, 1 standard, 2 mean deviation).
void UpdateRegressionChannelTypeUI(CmdUI* ui, unsigned kind);
