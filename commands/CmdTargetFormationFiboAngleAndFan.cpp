/*
 * Serves one descriptions switch for two types of drawing. Each update chooses the tooltip by the
 * active drawing's type, sets the caption, and then leaves the check mark to the base class.
 */
#include "commands/CmdTargetFormationFiboAngleAndFan.h"

#include "commands/MainTabControls.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/ui/CmdUI.h"
#include "ribbon/RibbonHelpers.h"

namespace {

// Only the arcs need a tooltip id apart; the fan uses the command's own id, 33564.
constexpr unsigned kArcsToolTip = 33563;
constexpr unsigned kDescriptionCaption = 33565;

constexpr CmdTargetFormationBase::BoolParam kBools[] = {
    {CmdTargetFormationFiboAngleAndFan::kDescription, FormationParam::ShowDescriptions},
};

} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetFormationFiboAngleAndFan, CmdTargetFormationBase)
    E::CommandRange<&ThisClass::OnToggleBoolParam>(kDescription, kDescription),
    E::UpdateCommandUI<&ThisClass::OnUpdateDescription>(kDescription),
END_MESSAGE_MAP()
// clang-format on

CmdTargetFormationFiboAngleAndFan::CmdTargetFormationFiboAngleAndFan() : CmdTargetFormationBase(kBools, {}) {}

void CmdTargetFormationFiboAngleAndFan::OnUpdateDescription(CmdUI* ui)
{
    const FormationType type = ActiveObjectsContainer::GetActiveFormationType();
    Control* control = FindRibbonControl(kSettingsGroup, kDescription);
    // Any other type keeps the tooltip and caption last set. The call below stands outside this
    // test, so the switch is updated even when the control is not found.
    if (control && (type == FiboArcs || type == FiboFan)) {
        RegisterControlToolTipForId(control, type == FiboArcs ? kArcsToolTip : kDescription);
        control->SetCaption(ControlCaption(kDescriptionCaption));
    }
    OnUpdateBoolParam(ui);
}
