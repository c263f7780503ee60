#pragma once
#include "sessionstatistics/AssetStatisticsWrapper.h"
#include "platform/core/SessionStatistics.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

// A top-10 list as the views show it: ten slots, slot 0 the top, with a
// newcomer mark for each instrument that has just entered the list and for
// a new leader. Written on the module's worker; readers take copies.
class AssetStatisticsContainer {
public:
    static constexpr std::size_t kSlots = 10;
    using TickSource = std::function<std::uint32_t()>;

    // The tick source defaults to milliseconds of the monotonic clock.
    explicit AssetStatisticsContainer(TickSource ticks = {});

    void Refresh(const SessionStatistics::AssetList& ranked);
    // Every slot loses its instrument and its mark; the ticks stay.
    void Clear();
    // A copy of slot `index` (0..9); an empty slot past the end.
    AssetStatisticsWrapper GetSlot(std::size_t index) const;

    static std::uint32_t TickNow();

private:
    std::array<AssetStatisticsWrapper, kSlots> m_slots;
    TickSource m_ticks;
};
