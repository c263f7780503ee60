#pragma once
#include <cstdint>

// The current-value row of the sell table: the last price, or the
// theoretical opening price (TKO) before the first trade.
struct AdditonalRowData {
    double price = -1.0;   // -1 = none
    bool tko = false;
    int state = 3;         // as the cell states of MatrixDataBufor
    std::uint32_t tick = 0;
};
