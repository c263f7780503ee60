/*
 * Adapts the shared iterator walk to a std::map that its owner keeps private. The base moves the
 * position and tests for the end, asking this class for the container through a static call, and
 * this class turns the checked position into a key or a value. A walk over the whole map starts
 * with First.
 */
#pragma once
#include "platform/core/IteratorInternalBase.h"

#include <functional>
#include <map>

// Walks an owner's private std::map in key order; values can be changed in
// place (see IteratorInternalBase for what the owner provides).
template <typename Owner, typename KeyT, typename ValueT, typename Compare = std::less<KeyT>>
class IteratorInternalMap
    : public IteratorInternalBase<IteratorInternalMap<Owner, KeyT, ValueT, Compare>, Owner,
                                  std::map<KeyT, ValueT, Compare>,
                                  typename std::map<KeyT, ValueT, Compare>::iterator> {
    using Container = std::map<KeyT, ValueT, Compare>;
    using NativeIterator = typename Container::iterator;
    using Base = IteratorInternalBase<IteratorInternalMap, Owner, Container, NativeIterator>;
    // The base calls AccessContainer, which is private here.
    friend Base;

public:
    explicit IteratorInternalMap(Owner& owner) : IteratorInternalMap(&owner) {}
    explicit IteratorInternalMap(Owner* owner) : Base(owner, kConstructor) {}
    IteratorInternalMap(const IteratorInternalMap&) = default;
    IteratorInternalMap& operator=(const IteratorInternalMap&) = default;
    virtual ~IteratorInternalMap() = default;

    const KeyT& Key() const { return this->CheckedPosition(L"IteratorInternalMap::Key")->first; }
    // Refers to the element inside the map, so an assignment through it changes the owner's data.
    ValueT& Value() const { return this->CheckedPosition(L"IteratorInternalMap::Value")->second; }

protected:
    // The position must come from this owner's map, because it is compared with that map's end.
    IteratorInternalMap(Owner& owner, NativeIterator position) : Base(&owner, position, kConstructor) {}

private:
    static Container& AccessContainer(Owner& owner) { return Owner::InternalContainer(owner); }

    static constexpr const wchar_t* kConstructor = L"IteratorInternalMap::IteratorInternalMap";
};
