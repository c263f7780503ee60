#pragma once
#include "plugins/simprovider/SimEvent.h"
#include "plugins/simprovider/SimRandom.h"
#include "plugins/simprovider/TickSizeTable.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

// One individual order of the simulated book.
struct SimBookOrder {
    std::uint64_t id = 0;
    std::string key;        // "YYYYMMDDhhmmss" of the order's UTC time
    int side = 0;           // 0 sell, 1 buy
    SimPrice price = 0;     // limit; 0 for a market order
    std::int64_t volume = 0;
    bool market = false;
    bool pcr = false;       // a market order of kind "PCR" rather than "PKC"
};

// The book of individual orders behind one instrument's best offers: it
// follows each quote, so that its best sell and buy levels are the quote's
// ask and bid, a trade takes volume from the touch in time priority, and
// new and cancelled orders keep it near its target depth. Market orders
// appear now and then and go at the next step (they execute at once).
class SimOrderBook {
public:
    enum class Change { Added, Changed, Removed };
    using Sink = std::function<void(Change change, const SimBookOrder& order)>;

    // `levels` price levels per side of about `ordersPerLevel` orders each.
    SimOrderBook(const TickSizeTable& ticks, std::uint64_t seed, int levels, int ordersPerLevel);

    // Moves the book to the quote; `trade` when the update was a trade.
    void Follow(const SimQuote& quote, bool trade, const Sink& sink);
    std::size_t Size() const { return m_orders.size(); }
    // Every order, sell side first, best price first, in time priority.
    void ForEach(const std::function<void(const SimBookOrder&)>& visit) const;

    static std::string TimeKey(SimTime time);

private:
    using Level = std::deque<std::uint64_t>;
    using Side = std::map<SimPrice, Level>;

    Side& SideOf(int side) { return side == 0 ? m_asks : m_bids; }
    const SimBookOrder& Add(int side, SimPrice price, std::int64_t volume, const std::string& key, const Sink& sink);
    void Remove(std::uint64_t id, const Sink& sink);
    void RemoveBeyond(int side, SimPrice touch, const Sink& sink);
    void Execute(int side, std::int64_t volume, const Sink& sink);
    SimPrice LevelPrice(int side, SimPrice touch, int distance) const;
    std::int64_t DrawVolume();

    const TickSizeTable& m_ticks;
    SimRandom m_random;
    int m_levels;
    int m_ordersPerLevel;
    std::uint64_t m_nextId = 1;
    std::unordered_map<std::uint64_t, SimBookOrder> m_orders;
    Side m_asks;
    Side m_bids;
    std::deque<std::uint64_t> m_marketOrders;
    std::int64_t m_typicalVolume = 100;
};
