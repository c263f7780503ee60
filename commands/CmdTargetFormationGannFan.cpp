/*
 * Serves the descriptions toggle through the base class's bool table, and applies the levels
 * chosen in the fan's popup to the active drawing. The popup control leads to its window manager,
 * which hands out the levels container.
 */
#include "commands/CmdTargetFormationGannFan.h"

#include "charttools/FormationGannFanLevelsWindowManager.h"
#include "platform/kit/PopupWindowManager.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/GannFanFormationLevelsParam.h"
#include "platform/util/SimpleValue.h"
#include "ribbon/RibbonHelpers.h"

namespace {

constexpr CmdTargetFormationBase::BoolParam kBools[] = {
    {CmdTargetFormationGannFan::kDescription, FormationParam::ShowGannDescriptions},
};

} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetFormationGannFan, CmdTargetFormationBase)
    E::CommandRange<&ThisClass::OnToggleBoolParam>(kDescription, kDescription),
    E::UpdateCommandUI<&ThisClass::OnUpdateBoolParam>(kDescription),
    E::Notify<&ThisClass::OnLevelsExecute>(kNotifyExecute, kLevels),
    E::UpdateCommandUI<&ThisClass::OnUpdateEnableIfActive>(kLevels),
END_MESSAGE_MAP()
// clang-format on

CmdTargetFormationGannFan::CmdTargetFormationGannFan() : CmdTargetFormationBase(kBools, {}) {}

void CmdTargetFormationGannFan::OnLevelsExecute(NotifyHeader*, LResult*)
{
    // Each lookup may yield null, and a control or manager of another type also casts to null, so
    // the chain ends in empty levels and the active drawing stays unchanged.
    auto* popup = dynamic_cast<RibbonControlPopupEx*>(FindRibbonControl(kSettingsGroup, kLevels));
    auto* manager =
        popup ? dynamic_cast<FormationGannFanLevelsWindowManager*>(popup->GetPopupWindowManager()) : nullptr;
    std::shared_ptr<GannFanLevelsContainer> levels = manager ? manager->GetLevels() : nullptr;
    if (!levels)
        return;
    // The container pointer is moved into the parameter object, so levels must not be read after
    // this.
    auto value = std::make_shared<GannFanFormationLevelsParam>(std::move(levels));
    ActiveObjectsContainer::UpdateActiveFormationParameter(
        FormationParam::GannLevels, SimpleValue(std::shared_ptr<SimpleValueObject>(std::move(value))));
}
