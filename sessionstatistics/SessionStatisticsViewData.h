#pragma once
#include "sessionstatistics/AssetStatisticsContainer.h"
#include "sessionstatistics/OverallStatisticsWrapper.h"

#include <array>

// What the statistics window shows after one processed snapshot: the four
// top lists' slots and the totals. Made on the worker, never changed once
// published, so the UI thread reads it without locks.
struct SessionStatisticsViewData {
    std::array<std::array<AssetStatisticsWrapper, AssetStatisticsContainer::kSlots>, SessionStatistics::kTypeCount>
        lists;
    OverallStatisticsWrapper totals;
};
