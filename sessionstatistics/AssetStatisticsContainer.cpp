/*
 * Keeps the ten slots of a top list and marks what changed between two rankings. Refresh compares
 * the new ranking by name with the old slots, clears them, then fills them and stamps the marked
 * ones with one common tick.
 */
#include "sessionstatistics/AssetStatisticsContainer.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

// The shared empty string lets a reference be returned for an empty slot, even when the slot
// itself is a temporary.
const std::wstring& NameOf(const AssetStatisticsWrapper& slot)
{
    static const std::wstring kNone;
    return slot.asset ? slot.asset->AssetName : kNone;
}

} // namespace

AssetStatisticsContainer::AssetStatisticsContainer(TickSource ticks)
    : m_ticks(ticks ? std::move(ticks) : TickSource(&AssetStatisticsContainer::TickNow))
{
}

std::uint32_t AssetStatisticsContainer::TickNow()
{
    using namespace std::chrono;
    // The cut to 32 bits wraps after about 49.7 days, so an age must be taken as an unsigned
    // difference.
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void AssetStatisticsContainer::Refresh(const SessionStatistics::AssetList& ranked)
{
    // A copy, because Clear may release the instrument that owns the name.
    const std::wstring previousTop = NameOf(m_slots[0]);
    const std::size_t used = std::min(kSlots, ranked.size());
    // Decided against the slots as they were; only the used entries matter.
    std::vector<bool> newcomer(used);
    for (std::size_t i = 0; i < used; ++i) {
        const std::wstring& name = ranked[i] ? ranked[i]->AssetName : NameOf({});
        newcomer[i] = std::ranges::none_of(m_slots, [&](const AssetStatisticsWrapper& slot) {
            return slot.asset && slot.asset->AssetName == name;
        });
    }
    Clear();
    const std::uint32_t now = m_ticks();
    for (std::size_t i = 0; i < used; ++i) {
        m_slots[i].asset = ranked[i];
        m_slots[i].newcomer = newcomer[i];
        if (newcomer[i])
            m_slots[i].tick = now;
    }
    const std::wstring& top = NameOf(m_slots[0]);
    // An instrument rising from slot 3 to slot 0 is no newcomer to the list, yet it is marked here
    // as the new leader.
    if (!top.empty() && top != previousTop) {
        m_slots[0].newcomer = true;
        m_slots[0].tick = now;
    }
}

void AssetStatisticsContainer::Clear()
{
    for (AssetStatisticsWrapper& slot : m_slots) {
        slot.asset.reset();
        slot.newcomer = false;
    }
}

AssetStatisticsWrapper AssetStatisticsContainer::GetSlot(std::size_t index) const
{
    return index < kSlots ? m_slots[index] : AssetStatisticsWrapper{};
}
