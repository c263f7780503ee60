#pragma once
#include <cstddef>
#include <cstdint>

// A fired cloud alert as the online data provider hands it over: a fixed
// 48-byte record, copied whole. `time` is in NDateTime's encoding (UTC).
struct AlertEventGenerate {
    std::int32_t eventId = 0;
    std::int32_t alertId = 0;
    // 'B' a buy, anything else a sell.
    char side = 0;
    char reserved1[7] = {};
    double time = 0.0;
    float price = 0.0f;
    char reserved2[20] = {};
};

static_assert(sizeof(AlertEventGenerate) == 48, "AlertEventGenerate is a 48-byte record");
static_assert(offsetof(AlertEventGenerate, time) == 16 && offsetof(AlertEventGenerate, price) == 24);
