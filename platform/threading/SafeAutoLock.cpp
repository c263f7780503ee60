/*
 * Takes the section in the constructor and gives it back once, by an early Unlock or in the
 * destructor.
 */
#include "platform/threading/SafeAutoLock.h"

SafeAutoLock::SafeAutoLock(SafeCriticalSection& section, const wchar_t* source, const wchar_t* function, int line)
    : m_section(section)
{
    m_section.Lock(source, function, line);
}

SafeAutoLock::~SafeAutoLock()
{
    Unlock();
}

void SafeAutoLock::Unlock()
{
    if (!m_locked)
        return;
    m_locked = false;
    m_section.Unlock();
}
