/*
 * Takes the slower steps behind the header's inline look-ups: asking the registry when a kept
 * entry took no value, fetching the links again after a version change, and growing the table. A
 * collision moves on to the next slot, wrapping at the end. An insert may rebuild the table, so a
 * Route pointer or reference holds only until the next insert or Clear.
 */
#include "alerts/ArgumentRoutes.h"

#include "alerts/AlertsListManager.h"
#include "alerts/ArgumentsListManager.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

constexpr std::size_t kMinimumSlots = 16;

} // namespace

ArgumentRoutes::ArgumentRoutes(ArgumentsListManager& registry, const AlertsListManager& list)
    : m_registry(registry), m_list(list)
{
}

ArgumentRoutes::Route* ArgumentRoutes::StoreInRegistry(const AlertExprArgDesc& description, Route* route,
                                                       int precision, double value)
{
    std::shared_ptr<Argument> argument = m_registry.StoreValue(description, precision, value);
    if (!argument) {
        // The slot itself stays taken: freeing it would cut short the search for routes placed
        // beyond it.
        if (route)
            route->argument.reset();
        return nullptr;
    }
    if (!route)
        route = &Insert(description);
    route->argument = std::move(argument);
    route->gates.Reset();
    return route;
}

void ArgumentRoutes::FindLinks(Route& route, std::uint64_t version) const
{
    route.links = m_list.FindLinks(route.description);
    route.linksVersion = version;
    route.gates.Reset();
}

void ArgumentRoutes::Clear()
{
    m_slots.clear();
    m_used = 0;
}

// At most half the slots are taken, so a search always meets a free one.
ArgumentRoutes::Route& ArgumentRoutes::Insert(const AlertExprArgDesc& description)
{
    // Also makes the first table, as 2 > 0; with 16 slots the ninth route brings a rebuild.
    if (2 * (m_used + 1) > m_slots.size())
        Rebuild();
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = description.Hash() & mask;
    while (m_slots[i].description.IsValid())
        i = (i + 1) & mask;
    ++m_used;
    m_slots[i].description = description;
    return m_slots[i];
}

// Routes of arguments no longer in use go, so that the table holds about
// the arguments in use however many came and went.
void ArgumentRoutes::Rebuild()
{
    std::vector<Route> kept;
    for (Route& slot : m_slots)
        if (slot.description.IsValid() && slot.argument && slot.argument->InUse() && !slot.argument->IsDetached())
            kept.push_back(std::move(slot));
    m_slots.clear();
    // Ten kept routes give bit_ceil(44) = 64 slots, so the inserts below never start another
    // rebuild.
    m_slots.resize(std::max(kMinimumSlots, std::bit_ceil(4 * (kept.size() + 1))));
    m_used = 0;
    for (Route& route : kept) {
        const AlertExprArgDesc description = route.description;
        Insert(description) = std::move(route);
    }
}
