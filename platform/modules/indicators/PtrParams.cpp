/*
 * Pairs an indicator kind with its values, filling defaults in description order; the second
 * constructor stores whatever list it is given, without comparing its length to the description.
 */
#include "platform/modules/indicators/PtrParams.h"

#include "platform/modules/indicators/TAPointerFactory.h"

PtrParams::PtrParams(int kind) : m_kind(kind)
{
    if (const PtrDescription* description = GetDescription())
        for (const PtrParameter& parameter : description->parameters)
            m_values.push_back(parameter.defaultValue);
}

PtrParams::PtrParams(int kind, std::vector<double> values) : m_kind(kind), m_values(std::move(values)) {}

const PtrDescription* PtrParams::GetDescription() const { return TAPointerFactory::GetDescription(m_kind); }
