#pragma once
#include "platform/core/ConstIteratorInternalMap.h"
#include "platform/core/DSProp.h"
#include "platform/core/IteratorInternalMap.h"
#include "platform/core/ValueCS.h"

#include <map>

// The current values of an instrument by data series: last price, volume,
// open/high/low, the best offers (series 20 to 49) and whatever else the
// provider keeps. A provider pushes the changed entries and answers the whole
// state on request.
class CurrentState {
public:
    class CIterator : public IteratorInternalMap<CurrentState, DSProp, ValueCS> {
    public:
        using IteratorInternalMap::IteratorInternalMap;
    };
    class CConstIterator : public ConstIteratorInternalMap<CurrentState, DSProp, ValueCS> {
    public:
        using ConstIteratorInternalMap::ConstIteratorInternalMap;
    };

    void Set(const DSProp& series, ValueCS value);
    // The value of a series by id, or null when the state has no entry.
    const ValueCS* Find(int seriesId) const;
    // Takes every entry of `changes`, replacing those it already has.
    void Merge(const CurrentState& changes);
    bool IsEmpty() const { return m_values.empty(); }
    std::size_t Size() const { return m_values.size(); }
    void Clear() { m_values.clear(); }

private:
    friend class IteratorInternalMap<CurrentState, DSProp, ValueCS>;
    friend class ConstIteratorInternalMap<CurrentState, DSProp, ValueCS>;
    static std::map<DSProp, ValueCS>& InternalContainer(CurrentState& owner) { return owner.m_values; }
    static const std::map<DSProp, ValueCS>& InternalContainer(const CurrentState& owner)
    {
        return owner.m_values;
    }

    std::map<DSProp, ValueCS> m_values;
};
