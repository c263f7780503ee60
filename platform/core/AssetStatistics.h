#pragma once
#include <cstdint>
#include <string>

// One instrument of a ranked session statistics list.
class AssetStatistics {
public:
    std::wstring AssetName;
    double change = 0.0;            // per cent against the reference price
    double turnover = 0.0;          // in PLN
    double volume = 0.0;
    std::uint32_t transactions = 0;
    double price = 0.0;
};
