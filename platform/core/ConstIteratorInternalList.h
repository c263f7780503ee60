/*
 * Gives read-only access to a list that its owner keeps private. The class passes itself to its
 * base as a template argument, supplies the way to the container and leaves the checking of the
 * position to the base. Reading goes through CheckedPosition, which is handed the name of the
 * calling method.
 */
#pragma once
#include "platform/core/IteratorInternalBase.h"

#include <list>

// Walks an owner's private std::list<T> without exposing it (see
// IteratorInternalBase for what the owner provides).
template <typename Owner, typename T>
class ConstIteratorInternalList
    : public IteratorInternalBase<ConstIteratorInternalList<Owner, T>, const Owner, const std::list<T>,
                                  typename std::list<T>::const_iterator> {
    using Base = IteratorInternalBase<ConstIteratorInternalList, const Owner, const std::list<T>,
                                      typename std::list<T>::const_iterator>;
    // Lets the base reach the private AccessContainer and the protected constructor that takes a
    // position.
    friend Base;

public:
    explicit ConstIteratorInternalList(const Owner& owner) : ConstIteratorInternalList(&owner) {}
    explicit ConstIteratorInternalList(const Owner* owner) : Base(owner, kConstructor) {}
    ConstIteratorInternalList(const ConstIteratorInternalList&) = default;
    ConstIteratorInternalList& operator=(const ConstIteratorInternalList&) = default;
    virtual ~ConstIteratorInternalList() = default;

    // The reference points into the list itself, so it lasts only as long as that element;
    // inserting or erasing others leaves it valid.
    const T& CurrentItem() const { return *this->CheckedPosition(L"ConstIteratorInternalList::CurrentItem"); }
    const T& operator*() const { return CurrentItem(); }

protected:
    ConstIteratorInternalList(const Owner& owner, typename std::list<T>::const_iterator position)
        : Base(&owner, position, kConstructor)
    {
    }

private:
    // Owner must make InternalContainer callable from this class, by friendship if it is private
    // there.
    static const std::list<T>& AccessContainer(const Owner& owner) { return Owner::InternalContainer(owner); }

    static constexpr const wchar_t* kConstructor = L"ConstIteratorInternalList::ConstIteratorInternalList";
};
