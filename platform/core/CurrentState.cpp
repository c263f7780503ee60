/*
 * Keeps one value per series in a map ordered by series id.
 */
#include "platform/core/CurrentState.h"

void CurrentState::Set(const DSProp& series, ValueCS value)
{
    // An existing entry gets the new value but keeps its old key, so a changed label or precision
    // in `series` is not taken over.
    m_values.insert_or_assign(series, std::move(value));
}

const ValueCS* CurrentState::Find(int seriesId) const
{
    // An empty label will do, because DSProp compares by id alone.
    const auto found = m_values.find(DSProp(seriesId, {}));
    return found == m_values.end() ? nullptr : &found->second;
}

void CurrentState::Merge(const CurrentState& changes)
{
    for (const auto& [series, value] : changes.m_values)
        m_values.insert_or_assign(series, value);
}
