#pragma once
#include "plugins/simprovider/SessionSchedule.h"
#include "plugins/simprovider/SimTime.h"
#include "plugins/simprovider/TickSizeTable.h"

#include <array>
#include <cstdint>

// One price level of a side's offers: its price, the volume offered there
// and the number of orders that make it up.
struct SimOfferLevel {
    SimPrice price = 0;
    std::int64_t volume = 0;
    std::uint32_t orders = 0;

    bool operator==(const SimOfferLevel&) const = default;
};

// The state of one instrument after an update, as the feeds hand it on.
// Prices are in price units (TickSizeTable); 0 means "none yet".
struct SimQuote {
    SimTime time{};            // of the update
    SimTime tradeTime{};       // of the last trade; epoch when none today
    SimPrice last = 0;
    SimPrice open = 0;
    SimPrice high = 0;
    SimPrice low = 0;
    SimPrice reference = 0;    // the previous session's close
    SimPrice bid = 0;
    SimPrice ask = 0;
    SimPrice theoretical = 0;  // the auction's theoretical price in auction phases
    std::int64_t bidVolume = 0;
    std::int64_t askVolume = 0;
    std::uint32_t bidOrders = 0;   // at the best bid
    std::uint32_t askOrders = 0;
    // The offers' levels 2 to 5: below the bid and above the ask.
    static constexpr int kDeeperLevels = 4;
    std::array<SimOfferLevel, kDeeperLevels> deeperBids{};
    std::array<SimOfferLevel, kDeeperLevels> deeperAsks{};
    std::int64_t lastVolume = 0;   // of the last trade
    std::int64_t volume = 0;       // today's total
    std::uint32_t trades = 0;      // today's count
    double turnover = 0.0;         // today's value in PLN
    std::int64_t openInterest = 0; // futures: contracts open; kept over the night

    double ChangePercent() const
    {
        return reference > 0 && last > 0 ? 100.0 * static_cast<double>(last - reference) / static_cast<double>(reference)
                                         : 0.0;
    }
};

enum class SimEventKind : std::uint8_t {
    Quote,         // bid, ask or the theoretical price moved
    Trade,         // a trade in continuous trading
    AuctionTrade,  // the opening or closing auction's trade
    Phase,         // the session phase changed (instrument and quote unused)
    NewSession,    // a new trading day began: the quote holds the reset state
};

struct SimEvent {
    SimEventKind kind = SimEventKind::Quote;
    SessionPhase phase = SessionPhase::Closed;   // after the event
    std::uint32_t instrument = 0;                 // index in the catalogue
    SimQuote quote;
};
