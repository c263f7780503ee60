#pragma once
#include "platform/core/ValmoroException.h"

// Shared walk of the internal-container iterators. The owner keeps its
// container private, befriends the iterator template and provides
//     static Container& InternalContainer(Owner&);              (modifiable walks)
//     static const Container& InternalContainer(const Owner&);  (constant walks)
// Only the iterator template the owner befriends reaches the container; it
// hands it to this base through its static AccessContainer (CRTP).
// The end is asked from the container at every call, so elements appended to
// a list during a walk are reached. Reading at the end throws instead of
// touching memory that is not there.
template <typename Derived, typename OwnerT, typename ContainerT, typename NativeIterator>
class IteratorInternalBase {
public:
    void First() { m_position = Container().begin(); }
    void Next()
    {
        if (IsNotEnd())
            ++m_position;
    }
    bool IsNotEnd() const { return m_position != Container().end(); }
    bool IsEnd() const { return !IsNotEnd(); }

protected:
    // A fresh iterator stands at the end: IsNotEnd is false until First.
    IteratorInternalBase(OwnerT* owner, const wchar_t* function)
        : m_owner(CheckedOwner(owner, function)), m_position(Container().end())
    {
    }
    IteratorInternalBase(OwnerT* owner, NativeIterator position, const wchar_t* function)
        : m_owner(CheckedOwner(owner, function)), m_position(position)
    {
    }
    IteratorInternalBase(const IteratorInternalBase&) = default;
    IteratorInternalBase& operator=(const IteratorInternalBase&) = default;
    ~IteratorInternalBase() = default;

    const NativeIterator& CheckedPosition(const wchar_t* function) const
    {
        if (IsEnd())
            VALMORO_THROW_INVALID_STATE(ValmoroException::CoreSource, function);
        return m_position;
    }

private:
    static OwnerT* CheckedOwner(OwnerT* owner, const wchar_t* function)
    {
        if (owner == nullptr)
            VALMORO_THROW_INVALID_ARGUMENT(ValmoroException::CoreSource, function);
        return owner;
    }
    ContainerT& Container() const { return Derived::AccessContainer(*m_owner); }

    OwnerT* m_owner;
    NativeIterator m_position;
};
