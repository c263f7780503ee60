/*
 * Walks a node's children by position, asking the owner for the child at m_next and holding the
 * match through SettingsHold. The owner itself is a plain pointer that is not held, so it must
 * outlive the walk or be dropped with Release.
 */
#include "platform/core/SettingsIterator.h"

#include "platform/core/Settings.h"

#include <stdexcept>

SettingsIterator::SettingsIterator(Settings* owner, Filter filter) : m_owner(owner), m_filter(filter) {}

bool SettingsIterator::Iterate()
{
    // Lets the previous child go first, so a reference taken from Current must not be used after
    // the next Iterate unless something else holds the child.
    m_current.Reset();
    while (m_owner) {
        Settings* child = m_owner->ChildAt(m_next);
        if (!child)
            return false;
        ++m_next;
        // With UnnamedChildren the right side is false, so the test passes for children whose
        // IsNamed is false.
        if (m_filter == AllChildren || child->IsNamed() == (m_filter == NamedChildren)) {
            m_current = SettingsHold(child);
            return true;
        }
    }
    return false;
}

SettingsIterator::operator Settings&() const
{
    return Current();
}

Settings& SettingsIterator::Current() const
{
    if (!m_current.Get())
        throw std::logic_error("SettingsIterator has no current child");
    return *m_current.Get();
}

std::wstring SettingsIterator::GetName() const
{
    return m_current.Get() ? m_current.Get()->GetName() : std::wstring();
}

void SettingsIterator::Release()
{
    m_owner = nullptr;
    m_next = 0;
    m_current.Reset();
}
