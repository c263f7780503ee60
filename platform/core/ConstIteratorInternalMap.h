/*
 * Gives read-only access to a map that its owner keeps private, in the order set by Compare. The
 * base checks the position, while this class supplies the container and splits the current pair
 * into Key and Value. Each of these passes its own name to CheckedPosition, so the two can be told
 * apart.
 */
#pragma once
#include "platform/core/IteratorInternalBase.h"

#include <functional>
#include <map>

// Walks an owner's private std::map in key order, read only (see
// IteratorInternalBase for what the owner provides).
template <typename Owner, typename KeyT, typename ValueT, typename Compare = std::less<KeyT>>
class ConstIteratorInternalMap
    : public IteratorInternalBase<ConstIteratorInternalMap<Owner, KeyT, ValueT, Compare>, const Owner,
                                  const std::map<KeyT, ValueT, Compare>,
                                  typename std::map<KeyT, ValueT, Compare>::const_iterator> {
    using Container = std::map<KeyT, ValueT, Compare>;
    using NativeIterator = typename Container::const_iterator;
    using Base = IteratorInternalBase<ConstIteratorInternalMap, const Owner, const Container, NativeIterator>;
    // AccessContainer is private and the constructor from a position protected, so the base could
    // use neither without this.
    friend Base;

public:
    explicit ConstIteratorInternalMap(const Owner& owner) : ConstIteratorInternalMap(&owner) {}
    explicit ConstIteratorInternalMap(const Owner* owner) : Base(owner, kConstructor) {}
    ConstIteratorInternalMap(const ConstIteratorInternalMap&) = default;
    ConstIteratorInternalMap& operator=(const ConstIteratorInternalMap&) = default;
    virtual ~ConstIteratorInternalMap() = default;

    // Key and Value return references into the map's node, which stay valid until that element is
    // erased, as std::map does not move its nodes.
    const KeyT& Key() const { return this->CheckedPosition(L"ConstIteratorInternalMap::Key")->first; }
    const ValueT& Value() const { return this->CheckedPosition(L"ConstIteratorInternalMap::Value")->second; }

protected:
    // The position must come from this owner's map, because comparing iterators of different
    // containers is undefined.
    ConstIteratorInternalMap(const Owner& owner, NativeIterator position) : Base(&owner, position, kConstructor) {}

private:
    // Compare must be the comparator type of the owner's map: std::map types with different
    // comparators are unrelated, and the reference would not bind.
    static const Container& AccessContainer(const Owner& owner) { return Owner::InternalContainer(owner); }

    static constexpr const wchar_t* kConstructor = L"ConstIteratorInternalMap::ConstIteratorInternalMap";
};
