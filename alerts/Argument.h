#pragma once
#include "platform/core/AlertExprArgDesc.h"
#include "platform/threading/SafeCriticalSection.h"

#include <atomic>

// One alert argument in use: its latest value and how many operands and
// associated arguments use it.
//
// The value, the flags and the count are read for every evaluation of every
// linked alert, so they are atomics that readers load without a lock. Values
// are stored by the registry under its own lock; the argument's lock keeps
// the use count and the initialised flag consistent among the threads that
// take and give back uses.
class Argument {
public:
    explicit Argument(const AlertExprArgDesc& description);
    virtual ~Argument() = default;
    Argument(const Argument&) = delete;
    Argument& operator=(const Argument&) = delete;

    const AlertExprArgDesc& GetDescription() const { return m_description; }

    void SetValue(double value, int precision);
    // Stores the value while the argument is in use and still the registry's
    // (not detached); false, and nothing stored, otherwise. Without a value
    // yet it takes the argument's lock, so that a value never marks as
    // initialised an argument whose last use was just given back; once it
    // has one, a value is two stores.
    bool StoreIfInUse(double value, int precision)
    {
        if (!Initialised())
            return StoreFirst(value, precision);
        if (!InUse() || IsDetached())
            return false;
        m_value.store(value, std::memory_order_relaxed);
        m_precision.store(precision, std::memory_order_relaxed);
        return true;
    }
    double GetValue() const { return m_value.load(std::memory_order_relaxed); }
    int GetPrecision() const { return m_precision.load(std::memory_order_relaxed); }
    // A value arrived since the argument came into use.
    bool Initialised() const { return m_initialised.load(std::memory_order_acquire); }

    int InstanceCount() const { return m_instanceCount.load(std::memory_order_acquire); }
    bool InUse() const { return InstanceCount() > 0; }
    void IncrementInstanceCount();
    // The count left; at 0 the argument forgets that it had a value.
    int DecrementInstanceCount();

    // Set when the registry let go of the argument without its uses being
    // given back (all state cleared before a desktop load); holders then ask
    // the registry again.
    void Detach() { m_detached.store(true, std::memory_order_release); }
    bool IsDetached() const { return m_detached.load(std::memory_order_acquire); }

private:
    // StoreIfInUse of an argument without a value yet.
    bool StoreFirst(double value, int precision);

    // What an evaluation reads, in the object's first cache line.
    std::atomic<double> m_value{0.0};
    std::atomic<int> m_precision{-1};
    std::atomic<int> m_instanceCount{0};
    std::atomic<bool> m_initialised{false};
    std::atomic<bool> m_detached{false};
    const AlertExprArgDesc m_description;
    SafeCriticalSection m_lock;
};
