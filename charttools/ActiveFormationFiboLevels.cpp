/*
 * Looks up the FiboLevels parameter of the active drawing and returns the levels inside it, null
 * when the value holds another object or none.
 */
#include "charttools/ActiveFormationFiboLevels.h"

#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/FiboFormationParamValue.h"

std::shared_ptr<FiboLevelsContainer> ReadActiveFormationFiboLevels()
{
    const SimpleValue value = ActiveObjectsContainer::GetActiveFormationParameter(FormationParam::FiboLevels);
    const auto* levels = dynamic_cast<const FiboFormationParamValue*>(value.AsObject().get());
    return levels ? levels->Levels() : nullptr;
}
