#pragma once
#include "alerts/Argument.h"
#include "platform/core/AlertExprArgDesc.h"
#include "platform/threading/SafeCriticalSection.h"

#include <memory>
#include <unordered_map>

class AlertModule;

// The alert arguments in use, with their latest values and use counts. The
// first use of an argument registers it at its source module, the last one
// given back unregisters it there and drops it from the alert list's links.
//
// Lock order: the alert list's lock before this registry's lock before an
// argument's own lock. The registry lock is held while a source is asked;
// the alert list is reached only after it was released.
class ArgumentsListManager {
public:
    ArgumentsListManager();
    virtual ~ArgumentsListManager() = default;
    ArgumentsListManager(const ArgumentsListManager&) = delete;
    ArgumentsListManager& operator=(const ArgumentsListManager&) = delete;

    // The module whose alert list holds the links; null drops no links.
    void SetOwner(AlertModule* owner) { m_owner = owner; }

    std::shared_ptr<Argument> Find(const AlertExprArgDesc& description) const;
    // A new entry for the description, replacing an existing one.
    std::shared_ptr<Argument> Register(const AlertExprArgDesc& description);
    void Unregister(const AlertExprArgDesc& description);

    // Takes a use; the argument, or null when its source refuses it (the
    // argument then leaves the registry and the links). An argument missing
    // from the registry is registered here, so a use is never lost to an
    // entry dropped by another thread in between.
    std::shared_ptr<Argument> IncrementArgumentInstanceCount(const AlertExprArgDesc& description);
    // Gives a use back. The entry and its links are dropped only when no use
    // was taken again meanwhile.
    void DecrementArgumentInstanceCount(const AlertExprArgDesc& description);

    // Stores a value a source sent; false (nothing stored) for an argument
    // that no alert uses.
    bool UpdateArgument(const AlertExprArgDesc& description, int precision, double value);
    // The same; the entry that took the value, or null. An entry in use and
    // not detached is the registry's entry of its description: entries leave
    // the registry only out of use or detached, so a holder may store the
    // next values straight into it (ArgumentRoutes).
    std::shared_ptr<Argument> StoreValue(const AlertExprArgDesc& description, int precision, double value);
    // 0.0, false and 0 for an argument that is not registered.
    double ArgumentValue(const AlertExprArgDesc& description) const;
    bool ArgumentInitialised(const AlertExprArgDesc& description) const;
    int ArgumentPrecision(const AlertExprArgDesc& description) const;

    // Forgets every argument without telling the sources (before a desktop
    // load, when the alerts were removed).
    void Clear();

private:
    std::shared_ptr<Argument> FindLocked(const AlertExprArgDesc& description) const;
    // Drops `argument`'s entry and links unless it is in use again or was
    // replaced; takes the alert list's lock before the registry's.
    void DropIfUnused(const AlertExprArgDesc& description, const std::shared_ptr<Argument>& argument);

    AlertModule* m_owner = nullptr;
    // Hashed: every value a source sends looks its argument up here.
    std::unordered_map<AlertExprArgDesc, std::shared_ptr<Argument>> m_arguments;
    mutable SafeCriticalSection m_lock;
};
