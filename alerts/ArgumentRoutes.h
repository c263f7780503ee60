#pragma once
#include "alerts/AlertGates.h"
#include "alerts/AlertsListManager.h"
#include "alerts/Argument.h"
#include "platform/core/AlertExprArgDesc.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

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
    // Two cache lines each: what finds the route and the links, then the
    // links' gates.
    struct alignas(64) Route {
        AlertExprArgDesc description;   // invalid in a free slot
        std::shared_ptr<Argument> argument;
        std::uint64_t linksVersion = 0;
        const std::vector<BLAlert*>* links = nullptr;
        // Closed whenever the links or the argument's entry change.
        AlertGates gates;
    };

    ArgumentRoutes(ArgumentsListManager& registry, const AlertsListManager& list);

    // Stores a value as the registry's UpdateArgument does; the argument's
    // route, or null (nothing stored) when no alert uses the argument. This
    // and the two below run for every value: inlined into the worker's walk.
    Route* Store(const AlertExprArgDesc& description, int precision, double value)
    {
        if (!description.IsValid())
            return nullptr;
        Route* route = Find(description);
        if (route && route->argument && route->argument->StoreIfInUse(value, precision))
            return route;
        return StoreInRegistry(description, route, precision, value);
    }
    // The alerts linked to the route's argument, in their order; null when none.
    const std::vector<BLAlert*>* LinkedAlerts(Route& route) const
    {
        const std::uint64_t version = m_list.GetLinksVersion();
        if (route.linksVersion != version)
            FindLinks(route, version);
        return route.links;
    }
    // Asks the processor for what storing a value of the argument reads: its
    // route's lines, a few values ahead...
    void PrefetchRoute(const AlertExprArgDesc& description) const
    {
        if (m_slots.empty())
            return;
        const Route* route = &m_slots[description.Hash() & (m_slots.size() - 1)];
        __builtin_prefetch(route);
        __builtin_prefetch(reinterpret_cast<const char*>(route) + 64);
    }
    // ...and then, nearer, its entry and gates (of the route its look-up
    // meets first, mostly its own).
    void PrefetchEntry(const AlertExprArgDesc& description) const
    {
        if (m_slots.empty())
            return;
        const Route& route = m_slots[description.Hash() & (m_slots.size() - 1)];
        __builtin_prefetch(route.argument.get());
        route.gates.Prefetch();
    }
    // Lets go of every kept entry.
    void Clear();

private:
    // An invalid description is never in use: slots use it for "free".
    Route* Find(const AlertExprArgDesc& description)
    {
        if (m_slots.empty())
            return nullptr;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = description.Hash() & mask;; i = (i + 1) & mask) {
            Route& slot = m_slots[i];
            if (!slot.description.IsValid())
                return nullptr;
            if (slot.description == description)
                return &slot;
        }
    }
    // Store when the kept entry (of `route`, if any) took no value.
    Route* StoreInRegistry(const AlertExprArgDesc& description, Route* route, int precision, double value);
    void FindLinks(Route& route, std::uint64_t version) const;
    Route& Insert(const AlertExprArgDesc& description);
    // Keeps the routes whose entries still take values, in a table about a
    // quarter full.
    void Rebuild();

    ArgumentsListManager& m_registry;
    const AlertsListManager& m_list;
    std::vector<Route> m_slots;
    std::size_t m_used = 0;
};
