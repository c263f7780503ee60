#pragma once
#include "plugins/simprovider/SimEvent.h"
#include "platform/core/PriceBar.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Today's session as a run of the simulated market left it: each
// instrument's quote (the day's open, range, totals and last trade) and its
// minute bars of the day. The market keeps it in the user's folder, so that
// a start on the same day goes on from it instead of opening the day again.
// Stored as bytes: a header with the market's seed, the day and the time,
// then the instruments by ticker, then a checksum of all before it, so that
// a file cut short or spoilt is refused whole.
struct SimSessionRecord {
    struct Instrument {
        std::wstring ticker;
        SimQuote quote;                 // the day's part; offers are not kept
        std::vector<PriceBar> bars;     // the day's minute bars, oldest first
    };

    std::uint64_t seed = 0;
    std::chrono::local_days day{};      // the Warsaw session day
    SimTime time{};                     // when the market last moved
    std::vector<Instrument> instruments;

    std::string ToBytes() const;
    // Appends the checksum that FromBytes checks first to a record's bytes.
    static void Seal(std::string& bytes);
    // The record, or nothing with `error` saying why the bytes are not one.
    static std::optional<SimSessionRecord> FromBytes(std::string_view bytes, std::wstring& error);
};
