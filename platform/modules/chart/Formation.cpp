/*
 * Creates drawings with the defaults of their kind and guards later changes to their parameters.
 * The keys SetDefaults writes decide which parameters a drawing has, since SetParameter only
 * replaces values already present. Acceptable checks kind and range before anything is stored.
 * Level lists sit behind shared pointers, so GetParameter, SetParameter and Clone pass values
 * through OwnCopy to keep two owners from editing one list.
 */
#include "platform/modules/chart/Formation.h"

#include "platform/modules/chart/FiboFormationParamValue.h"
#include "platform/modules/chart/FormationTypeNamesHelper.h"
#include "platform/modules/chart/GannFanFormationLevelsParam.h"

#include <cmath>

namespace {

using P = FormationParam::Type;

// Converts to the base pointer that SimpleValue holds; Acceptable and OwnCopy recover the concrete
// type with dynamic_cast.
template <class T>
SimpleValue Nested(std::shared_ptr<T> object)
{
    return SimpleValue(std::shared_ptr<SimpleValueObject>(std::move(object)));
}

// A key left out here makes the parameter unavailable for that kind: SetParameter refuses it and
// GetParameter returns an empty value. Kinds without a case of their own keep just the name and
// the label switch.
void SetDefaults(FormationType type, std::map<int, SimpleValue>& params)
{
    params[P::Name] = SimpleValue(FormationTypeNamesHelper::FormationTypeName(type));
    params[P::ShowLabel] = SimpleValue(false);
    auto extend = [&](bool before, bool after) {
        params[P::ExtendBefore] = SimpleValue(before);
        params[P::ExtendAfter] = SimpleValue(after);
    };
    auto fibo = [&](std::shared_ptr<FiboLevelsContainer> levels) {
        params[P::ShowDescriptions] = SimpleValue(true);
        params[P::FiboLevels] = Nested(std::make_shared<FiboFormationParamValue>(std::move(levels)));
    };
    switch (type) {
    case Segment: case ParallelChannel: extend(false, false); break;
    case Ray: extend(false, true); break;
    case StraightLine: extend(true, true); break;
    case AngleLine:
        extend(false, true);
        params[P::Angle] = SimpleValue(45.0);
        break;
    case VerticalLine: case HorizontalLine: params[P::ShowLineValue] = SimpleValue(true); break;
    case AndrewsPitchfork: params[P::ShowConnector] = SimpleValue(true); break;
    case Fan: params[P::ExtendAfter] = SimpleValue(true); break;
    case Triangle: case Ellipse: case Rectangle: params[P::Fill] = SimpleValue(false); break;
    // The u suffix matters: Acceptable takes only the Unsigned kind for this parameter, so a
    // default of another kind could not be written back through SetParameter.
    case CycleLines: params[P::CycleLength] = SimpleValue(20u); break;
    case GannLine: case GannGrid: params[P::GannIncrement] = SimpleValue(1.0); break;
    case GannFan:
        params[P::ShowGannDescriptions] = SimpleValue(true);
        params[P::GannLevels] = Nested(std::make_shared<GannFanFormationLevelsParam>(
            std::make_shared<GannFanLevelsContainer>()));
        break;
    case FiboRetracement: case FiboProjection:
        fibo(FiboLevelsContainer::CreateDefalutFiboLevels(true));
        params[P::ShowValues] = SimpleValue(true);
        break;
    case FiboTimeRange: case FiboFan: case FiboArcs: fibo(FiboLevelsContainer::CreateDefalutFiboLevels(false)); break;
    // Does not use the `fibo` helper, which would also add ShowDescriptions; the time zones are
    // drawn without texts.
    case FiboTimeZones:
        params[P::FiboLevels] =
            Nested(std::make_shared<FiboFormationParamValue>(FiboLevelsContainer::CreateTimeZoneLevels()));
        params[P::TimeZoneMultiplier] = SimpleValue(1.0);
        break;
    case RegressionChannel:
        extend(false, false);
        params[P::RegressionKind] = SimpleValue(1u);
        params[P::RegressionDeviation] = SimpleValue(2.0);
        params[P::RegressionPrice] = SimpleValue(1u);
        params[P::OhlcAvailable] = SimpleValue(true);
        break;
    default: break;
    }
}

bool IsNumber(const SimpleValue& value)
{
    const auto kind = value.GetKind();
    // Infinity and NaN are refused, as they would spread into every position computed from the
    // value.
    return (kind == SimpleValue::Kind::Number || kind == SimpleValue::Kind::Unsigned) && std::isfinite(value.AsDouble());
}

// Whether `value` is of the parameter's kind and in its range.
bool Acceptable(P param, const SimpleValue& value)
{
    using K = SimpleValue::Kind;
    switch (param) {
    case P::Name: return value.GetKind() == K::Text;
    case P::Angle: return IsNumber(value);
    // Zero is excluded too: a multiplier of 0 would put all time zones on the first point.
    case P::TimeZoneMultiplier: case P::GannIncrement: return IsNumber(value) && value.AsDouble() > 0.0;
    case P::RegressionDeviation: return IsNumber(value) && value.AsDouble() >= 0.0;
    case P::RegressionKind: return value.GetKind() == K::Unsigned && value.AsUnsigned() <= 2;
    case P::RegressionPrice: return value.GetKind() == K::Unsigned && value.AsUnsigned() <= 3;
    case P::CycleLength: return value.GetKind() == K::Unsigned && value.AsUnsigned() >= 1;
    // The list inside must exist as well, because OwnCopy calls Clone on it without a check. A
    // value without an object fails the cast and is refused.
    case P::FiboLevels: {
        const auto* levels = dynamic_cast<const FiboFormationParamValue*>(value.AsObject().get());
        return levels && levels->Levels();
    }
    case P::GannLevels: {
        const auto* levels = dynamic_cast<const GannFanFormationLevelsParam*>(value.AsObject().get());
        return levels && levels->Levels();
    }
    // Refused for any value, which makes the parameter read-only to SetParameter; SetOhlcAvailable
    // writes the map directly instead.
    case P::OhlcAvailable: return false;
    // Parameters not named above are switches, so a new one of another kind needs its own case.
    default: return value.GetKind() == K::Bool;
    }
}

// A copy of a level-list value with lists of its own.
SimpleValue OwnCopy(const SimpleValue& value)
{
    const auto& object = value.AsObject();
    if (const auto* fibo = dynamic_cast<const FiboFormationParamValue*>(object.get()))
        return Nested(std::make_shared<FiboFormationParamValue>(fibo->Levels()->Clone()));
    if (const auto* gann = dynamic_cast<const GannFanFormationLevelsParam*>(object.get()))
        return Nested(std::make_shared<GannFanFormationLevelsParam>(gann->Levels()->Clone()));
    // Values that hold no level list need no deep copy.
    return value;
}

} // namespace

std::shared_ptr<Formation> Formation::Create(FormationType type)
{
    // The constructor is private, so make_shared could not call it.
    std::shared_ptr<Formation> formation(new Formation(type));
    SetDefaults(type, formation->m_params);
    return formation;
}

SimpleValue Formation::GetParameter(FormationParam::Type param) const
{
    const auto found = m_params.find(param);
    return found == m_params.end() ? SimpleValue() : OwnCopy(found->second);
}

bool Formation::SetParameter(FormationParam::Type param, const SimpleValue& value)
{
    auto found = m_params.find(param);
    // Both checks come before the assignment, so a refused value leaves the old one in place.
    if (found == m_params.end() || !Acceptable(param, value))
        return false;
    found->second = OwnCopy(value);
    return true;
}

void Formation::SetOhlcAvailable(bool available)
{
    // Without this test operator[] would insert the key, and a kind that lacks the parameter would
    // then report having it.
    if (HasParameter(P::OhlcAvailable))
        m_params[P::OhlcAvailable] = SimpleValue(available);
}

std::shared_ptr<Formation> Formation::Clone() const
{
    // The member-wise copy still shares the level lists with this drawing; the loop then replaces
    // each value with one that owns its list.
    std::shared_ptr<Formation> copy(new Formation(*this));
    for (auto& [param, value] : copy->m_params)
        value = OwnCopy(value);
    return copy;
}
