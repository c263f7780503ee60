#pragma once
#include "platform/core/AssetStatistics.h"

#include <cstdint>
#include <memory>

// One slot of a top list: the instrument (empty slot when null), whether it
// has just entered the list, and the tick when that mark was set (for the
// highlight's fade).
class AssetStatisticsWrapper {
public:
    std::shared_ptr<AssetStatistics> asset;
    bool newcomer = false;
    std::uint32_t tick = 0;
};
