/*
 * An open-addressing hash table with linear probing that points to nodes without owning them.
 * Insert keeps it at most half full, and the probing loops rely on that, since they end only at a
 * match or a free slot. Home and Next mask with the size minus one, which works because sizes
 * start at 8 and double. A node's name must not change while it is in, or its slot no longer fits
 * the name.
 */
#include "platform/core/SettingsNameIndex.h"

#include "platform/core/Settings.h"

#include <functional>

namespace {

constexpr std::size_t kFirstSize = 8;

} // namespace

std::size_t SettingsNameIndex::Hash(std::wstring_view name)
{
    return std::hash<std::wstring_view>()(name);
}

Settings* SettingsNameIndex::Find(std::wstring_view name) const
{
    if (m_slots.empty())
        return nullptr;
    const std::size_t hash = Hash(name);
    for (std::size_t slot = Home(hash); m_slots[slot].node; slot = Next(slot)) {
        // The stored hash is compared first, so names are compared only when the hashes agree.
        if (m_slots[slot].hash == hash && m_slots[slot].node->GetName() == name)
            return m_slots[slot].node;
    }
    return nullptr;
}

void SettingsNameIndex::Reserve(std::size_t count)
{
    // For 10 nodes the table grows from empty through 8 and 16 to 32 slots, since 20 is more than
    // 16.
    while (count * 2 > m_slots.size())
        Grow();
}

bool SettingsNameIndex::Insert(Settings* node)
{
    return Insert(node, Hash(node->GetName()));
}

bool SettingsNameIndex::Insert(Settings* node, std::size_t hash)
{
    // Kept at most half full, so that every probe ends soon at a free slot.
    if ((m_count + 1) * 2 > m_slots.size())
        Grow();
    // Worked out after Grow, because the mask, and so the home slot, depends on the table's size.
    std::size_t slot = Home(hash);
    for (; m_slots[slot].node; slot = Next(slot)) {
        if (m_slots[slot].hash == hash && m_slots[slot].node->GetName() == node->GetName())
            return false;
    }
    m_slots[slot] = {node, hash};
    ++m_count;
    return true;
}

void SettingsNameIndex::Erase(const Settings* node)
{
    if (m_slots.empty())
        return;
    std::size_t hole = Home(Hash(node->GetName()));
    // Compares pointers, not names: another node of the same name is left in place.
    while (m_slots[hole].node && m_slots[hole].node != node)
        hole = Next(hole);
    if (!m_slots[hole].node)
        return;
    m_slots[hole] = Slot();
    --m_count;
    // Moves back the entries after the hole that could not reach their own
    // slot past it, so that no search stops early at the hole.
    for (std::size_t slot = Next(hole); m_slots[slot].node; slot = Next(slot)) {
        const std::size_t home = Home(m_slots[slot].hash);
        // The two cases differ by whether the probe wrapped past the end. With 8 slots, the hole
        // at 6 and an entry at 1, a home of 7 lies after the hole and the entry stays; a home of 5
        // means its search would cross the hole, so it moves to 6.
        const bool reachable = hole <= slot ? (home > hole && home <= slot) : (home > hole || home <= slot);
        if (reachable)
            continue;
        m_slots[hole] = m_slots[slot];
        m_slots[slot] = Slot();
        // The slot just emptied is the new hole, and the scan goes on from there to the next free
        // slot.
        hole = slot;
    }
}

void SettingsNameIndex::Grow()
{
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(old.empty() ? kFirstSize : old.size() * 2, Slot());
    for (const Slot& entry : old) {
        if (!entry.node)
            continue;
        std::size_t slot = Home(entry.hash);
        while (m_slots[slot].node)
            slot = Next(slot);
        m_slots[slot] = entry;
    }
}
