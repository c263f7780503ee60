/*
 * Looks up a drawing's parameters in its own map and converts them to the type the caller asks
 * for. The readers share one lookup that yields a reference, so no value is copied on the way.
 */
#include "platform/modules/chart/FormationParamReader.h"

#include "platform/modules/chart/FiboFormationParamValue.h"
#include "platform/modules/chart/Formation.h"
#include "platform/modules/chart/GannFanFormationLevelsParam.h"

namespace {

// The reference points into the drawing's map or to one shared empty value, so it must not be kept
// across changes to the parameters.
const SimpleValue& Find(const Formation& formation, FormationParam::Type param)
{
    static const SimpleValue empty;
    const auto& params = formation.Parameters();
    const auto found = params.find(param);
    return found == params.end() ? empty : found->second;
}

} // namespace

bool FormationParamReader::Bool(FormationParam::Type param) const
{
    return Find(m_formation, param).AsBool();
}

double FormationParamReader::Number(FormationParam::Type param) const
{
    return Find(m_formation, param).AsDouble();
}

unsigned FormationParamReader::Unsigned(FormationParam::Type param) const
{
    return Find(m_formation, param).AsUnsigned();
}

const FiboLevelsContainer* FormationParamReader::FiboLevels() const
{
    // The cast gives null when the parameter holds another kind of object, so callers must check
    // the result. The returned pointer is borrowed and must not be deleted.
    const auto* value = dynamic_cast<const FiboFormationParamValue*>(Find(m_formation, FormationParam::FiboLevels).AsObject().get());
    return value ? value->Levels().get() : nullptr;
}

const GannFanLevelsContainer* FormationParamReader::GannLevels() const
{
    const auto* value =
        dynamic_cast<const GannFanFormationLevelsParam*>(Find(m_formation, FormationParam::GannLevels).AsObject().get());
    return value ? value->Levels().get() : nullptr;
}
