#pragma once
#include "platform/core/PriceBar.h"

#include <limits>

// Bars for the tables of the indicator and formula tests.
inline constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();

inline PriceBar MakeBar(double open, double high, double low, double close, double volume)
{
    PriceBar bar;
    bar.open = open;
    bar.high = high;
    bar.low = low;
    bar.close = close;
    bar.volume = volume;
    return bar;
}
