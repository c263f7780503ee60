#pragma once
#include "platform/core/NDateTime.h"

#include <cstdint>

// One trade of an instrument as the exchange reports it.
struct TradeRecord {
    NDateTime time;
    double price = 0.0;
    double volume = 0.0;
    // The exchange's running number of the trade in the session; 0 when unknown.
    std::int64_t number = 0;
    // Futures: the contracts open after the trade; 0 when the instrument has none.
    double openInterest = 0.0;
};
