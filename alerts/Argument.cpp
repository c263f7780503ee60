/*
 * Keeps an argument's latest value and use count in atomics; the lock orders a first value against
 * uses taken or given back.
 */
#include "alerts/Argument.h"

#include "platform/threading/SafeAutoLock.h"

Argument::Argument(const AlertExprArgDesc& description)
    : m_description(description), m_lock(L"Argument::Argument")
{
}

void Argument::SetValue(double value, int precision)
{
    m_value.store(value, std::memory_order_relaxed);
    m_precision.store(precision, std::memory_order_relaxed);
    // Set last, with release: a reader that sees the flag also sees the value and precision.
    m_initialised.store(true, std::memory_order_release);
}

bool Argument::StoreFirst(double value, int precision)
{
    SAFE_AUTO_LOCK(m_lock, L"Argument::StoreIfInUse");
    // A last use given back before this lock was taken refuses the value; one given back later
    // clears the flag again.
    if (!InUse() || IsDetached())
        return false;
    SetValue(value, precision);
    return true;
}

void Argument::IncrementInstanceCount()
{
    SAFE_AUTO_LOCK(m_lock, L"Argument::IncrementInstanceCount");
    m_instanceCount.fetch_add(1, std::memory_order_acq_rel);
}

int Argument::DecrementInstanceCount()
{
    SAFE_AUTO_LOCK(m_lock, L"Argument::DecrementInstanceCount");
    // The lock keeps an increment from being lost between load and store; a count of 0 stays 0.
    const int count = m_instanceCount.load() > 0 ? m_instanceCount.load() - 1 : 0;
    m_instanceCount.store(count, std::memory_order_release);
    if (count == 0)
        m_initialised.store(false, std::memory_order_release);
    return count;
}
