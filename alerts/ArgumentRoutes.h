#pragma once
#include "alerts/Argument.h"
#include "platform/core/AlertExprArgDesc.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class AlertsListManager;
class ArgumentsListManager;
class BLAlert;

// The worker's way from a value's description to all that the value
// touches: the argument's registry entry and the alerts linked to it, found
// with one look-up in an open table of a power-of-two size.
//
// A kept entry takes values while it is the registry's (an entry that left
// the registry is detached or out of use, and refuses them); otherwise the
// registry is asked again. The linked alerts are the list's own vector, kept
// while the list's links version stays. Guarded by the alert list's lock.
class ArgumentRoutes {
public:
    // A cache line each.
    struct alignas(64) Route {
        AlertExprArgDesc description;   // invalid in a free slot
        std::shared_ptr<Argument> argument;
        std::uint64_t linksVersion = 0;
        const std::vector<BLAlert*>* links = nullptr;
    };

    ArgumentRoutes(ArgumentsListManager& registry, const AlertsListManager& list);

    // Stores a value as the registry's UpdateArgument does; the argument's
    // route, or null (nothing stored) when no alert uses the argument.
    Route* Store(const AlertExprArgDesc& description, int precision, double value);
    // The alerts linked to the route's argument, in their order; null when none.
    const std::vector<BLAlert*>* LinkedAlerts(Route& route) const;
    // Lets go of every kept entry.
    void Clear();

private:
    Route* Find(const AlertExprArgDesc& description);
    Route& Insert(const AlertExprArgDesc& description);
    // Keeps the routes whose entries still take values, in a table about a
    // quarter full.
    void Rebuild();

    ArgumentsListManager& m_registry;
    const AlertsListManager& m_list;
    std::vector<Route> m_slots;
    std::size_t m_used = 0;
};
