#include "platform/core/SettingsNameIndex.h"

#include "platform/core/Settings.h"

#include <functional>

namespace {

constexpr std::size_t kFirstSize = 8;

} // namespace

std::size_t SettingsNameIndex::SlotOf(std::wstring_view name) const
{
    return std::hash<std::wstring_view>()(name) & (m_slots.size() - 1);
}

Settings* SettingsNameIndex::Find(std::wstring_view name) const
{
    if (m_slots.empty())
        return nullptr;
    for (std::size_t slot = SlotOf(name); m_slots[slot]; slot = Next(slot)) {
        if (m_slots[slot]->GetName() == name)
            return m_slots[slot];
    }
    return nullptr;
}

bool SettingsNameIndex::Insert(Settings* node)
{
    // Kept at most half full, so that every probe ends soon at a free slot.
    if ((m_count + 1) * 2 > m_slots.size())
        Grow();
    std::size_t slot = SlotOf(node->GetName());
    for (; m_slots[slot]; slot = Next(slot)) {
        if (m_slots[slot]->GetName() == node->GetName())
            return false;
    }
    m_slots[slot] = node;
    ++m_count;
    return true;
}

void SettingsNameIndex::Erase(const Settings* node)
{
    if (m_slots.empty())
        return;
    std::size_t hole = SlotOf(node->GetName());
    while (m_slots[hole] && m_slots[hole] != node)
        hole = Next(hole);
    if (!m_slots[hole])
        return;
    m_slots[hole] = nullptr;
    --m_count;
    // Moves back the entries after the hole that could not reach their own
    // slot past it, so that no search stops early at the hole.
    for (std::size_t slot = Next(hole); m_slots[slot]; slot = Next(slot)) {
        const std::size_t home = SlotOf(m_slots[slot]->GetName());
        const bool reachable = hole <= slot ? (home > hole && home <= slot) : (home > hole || home <= slot);
        if (reachable)
            continue;
        m_slots[hole] = m_slots[slot];
        m_slots[slot] = nullptr;
        hole = slot;
    }
}

void SettingsNameIndex::Grow()
{
    std::vector<Settings*> old = std::move(m_slots);
    m_slots.assign(old.empty() ? kFirstSize : old.size() * 2, nullptr);
    for (Settings* node : old) {
        if (!node)
            continue;
        std::size_t slot = SlotOf(node->GetName());
        while (m_slots[slot])
            slot = Next(slot);
        m_slots[slot] = node;
    }
}
