#pragma once
#include "platform/core/NDateTime.h"

// One bar of an instrument's price history: the interval's first, highest,
// lowest and last price and the volume traded in it. `time` is the start of
// the interval (exchange time). Providers serve history as bars, the chart
// draws them and the indicators compute over them.
struct PriceBar {
    NDateTime time;
    double open = 0.0;
    double high = 0.0;
    double low = 0.0;
    double close = 0.0;
    double volume = 0.0;
    // Futures: the contracts open at the bar's end; 0 where the instrument has none.
    double openInterest = 0.0;
};
