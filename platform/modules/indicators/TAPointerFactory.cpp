/*
 * Merges the kind lists of the three groups into one static table sorted by type, and answers
 * lookups by number, short name and group from it. Creating an indicator checks the kind number,
 * completes and limits the parameters, and hands over a reference into that table. The table does
 * not change once built, so those references and the description pointers stay valid until static
 * destruction.
 */
#include "platform/modules/indicators/TAPointerFactory.h"

#include "platform/modules/indicators/TAKindDefinition.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <stdexcept>

namespace {

// Every kind, indexed by its value; built once.
const std::vector<TAKindDefinition>& Kinds()
{
    // A function-local static is initialised on first use, once even with several threads; if the
    // lambda throws, the next call tries again.
    static const std::vector<TAKindDefinition> kinds = [] {
        std::vector<TAKindDefinition> all;
        for (auto&& group : {AverageKinds(), StandardKinds(), OscillatorKinds()})
            all.insert(all.end(), group.begin(), group.end());
        std::sort(all.begin(), all.end(), [](const TAKindDefinition& a, const TAKindDefinition& b) {
            return a.description.type < b.description.type;
        });
        if (all.size() != static_cast<std::size_t>(kTAPointersCount))
            throw std::logic_error("indicator kinds missing or repeated");
        // The count alone would miss a repeat that hides a gap: types 0, 1, 1, 3 have the right
        // number but fail here at i = 2. Lookups by position rely on this match.
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].description.type != static_cast<int>(i))
                throw std::logic_error("indicator kinds missing or repeated");
        return all;
    }();
    return kinds;
}

bool IsKnown(int kind)
{
    return kind >= 0 && kind < kTAPointersCount;
}

} // namespace

void TAPointerFactory::GetMapDescriptions(DescriptionMap& map)
{
    map.clear();
    for (const TAKindDefinition& kind : Kinds())
        map[kind.description.group].push_back(std::make_shared<PtrDescription>(kind.description));
}

const PtrDescription* TAPointerFactory::GetDescription(int kind)
{
    return IsKnown(kind) ? &Kinds()[static_cast<std::size_t>(kind)].description : nullptr;
}

int TAPointerFactory::FindByShortName(std::wstring_view shortName)
{
    for (const TAKindDefinition& kind : Kinds()) {
        const std::wstring& name = kind.description.shortName;
        // The sizes must match first, since this form of std::equal reads shortName as far as name
        // reaches.
        if (name.size() == shortName.size() &&
            std::equal(name.begin(), name.end(), shortName.begin(),
                       [](wchar_t a, wchar_t b) { return std::towupper(a) == std::towupper(b); }))
            return kind.description.type;
    }
    return -1;
}

std::unique_ptr<TAPointer> TAPointerFactory::Create(int kind)
{
    return Create(kind, {});
}

std::unique_ptr<TAPointer> TAPointerFactory::Create(int kind, const std::vector<double>& params)
{
    if (!IsKnown(kind))
        return nullptr;
    const TAKindDefinition& definition = Kinds()[static_cast<std::size_t>(kind)];
    const std::vector<PtrParameter>& parameters = definition.description.parameters;
    std::vector<double> values;
    values.reserve(parameters.size());
    for (std::size_t k = 0; k < parameters.size(); ++k) {
        const PtrParameter& parameter = parameters[k];
        // NaN and infinity count as missing; a NaN would otherwise pass through std::clamp
        // unchanged.
        double value = k < params.size() && std::isfinite(params[k]) ? params[k] : parameter.defaultValue;
        // Rounding precedes clamping, so 0.4 becomes 0 and is then raised to a minimum of 1.
        if (parameter.integer)
            value = std::round(value);
        values.push_back(std::clamp(value, parameter.minValue, parameter.maxValue));
    }
    return std::make_unique<TAPointer>(definition, std::move(values));
}
