/*
 * Keeps a made-up book of individual orders in step with a stream of quotes. Follow drives each
 * step: it clears old market orders, executes a trade at the touch, drops orders the quote has
 * passed, refills an empty touch and then adds or cancels a few at random. Orders are stored by
 * id, while price levels and the market-order queue hold only ids, so Add and Remove must keep
 * both sides matched. Every change is reported through the sink.
 */
#include "plugins/simprovider/SimOrderBook.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

// Counts below one are raised to one, so the target depth is at least two orders and the distance
// cap in Follow is not negative. The tick table is held by reference and must outlive the book.
SimOrderBook::SimOrderBook(const TickSizeTable& ticks, std::uint64_t seed, int levels, int ordersPerLevel)
    : m_ticks(ticks), m_random(seed), m_levels(std::max(1, levels)), m_ordersPerLevel(std::max(1, ordersPerLevel))
{
}

std::string SimOrderBook::TimeKey(SimTime time)
{
    // Flooring to whole seconds first keeps fractions out of the clock fields: 09:07:02.9 ends the
    // key with 090702.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const auto day = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{seconds - day};
    char key[32];
    std::snprintf(key, sizeof key, "%04d%02u%02u%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return key;
}

std::int64_t SimOrderBook::DrawVolume()
{
    // A small draw such as 0.3 rounds to 0; the floor of 1 keeps empty orders out of the book.
    return std::max<std::int64_t>(1, std::llround(m_random.Exponential(static_cast<double>(m_typicalVolume))));
}

const SimBookOrder& SimOrderBook::Add(int side, SimPrice price, std::int64_t volume, const std::string& key,
                                      const Sink& sink)
{
    // Price 0 is what makes a market order. Ids only rise, so appending to a level keeps time
    // priority.
    SimBookOrder order{m_nextId++, key, side, price, volume, price == 0, false};
    if (order.market) {
        order.pcr = m_random.Chance(0.5);
        m_marketOrders.push_back(order.id);
    } else {
        SideOf(side)[price].push_back(order.id);
    }
    const SimBookOrder& stored = m_orders.emplace(order.id, order).first->second;
    sink(Change::Added, stored);
    return stored;
}

void SimOrderBook::Remove(std::uint64_t id, const Sink& sink)
{
    const auto found = m_orders.find(id);
    if (found == m_orders.end())
        return;
    // Copied because the sink still needs the order after it is erased.
    const SimBookOrder order = found->second;
    if (!order.market) {
        Side& side = SideOf(order.side);
        const auto level = side.find(order.price);
        if (level != side.end()) {
            std::erase(level->second, id);
            // An empty level must go: Execute takes the front of the best level, and Follow takes
            // a level's presence to mean it has orders.
            if (level->second.empty())
                side.erase(level);
        }
    }
    m_orders.erase(found);
    sink(Change::Removed, order);
}

void SimOrderBook::RemoveBeyond(int side, SimPrice touch, const Sink& sink)
{
    // Sell orders below the ask and buy orders above the bid have traded away.
    Side& levels = SideOf(side);
    // Ids are gathered first because Remove may erase the very level being walked.
    std::vector<std::uint64_t> gone;
    for (const auto& [price, level] : levels)
        if (side == 0 ? price < touch : price > touch)
            gone.insert(gone.end(), level.begin(), level.end());
    for (const std::uint64_t id : gone)
        Remove(id, sink);
}

// Takes the oldest order of the best level first. A volume of 250 against orders of 100, 100 and
// 80 removes two and leaves 30 in the third. Volume left when the side runs empty is dropped.
void SimOrderBook::Execute(int side, std::int64_t volume, const Sink& sink)
{
    Side& levels = SideOf(side);
    while (volume > 0 && !levels.empty()) {
        auto level = side == 0 ? levels.begin() : std::prev(levels.end());
        const std::uint64_t id = level->second.front();
        SimBookOrder& order = m_orders.at(id);
        if (order.volume > volume) {
            order.volume -= volume;
            sink(Change::Changed, order);
            return;
        }
        // Subtract before Remove, which destroys the order this reference points to.
        volume -= order.volume;
        Remove(id, sink);
    }
}

SimPrice SimOrderBook::LevelPrice(int side, SimPrice touch, int distance) const
{
    SimPrice price = touch;
    for (int i = 0; i < distance; ++i) {
        // The tick is asked for again at each price, since it can differ along the way.
        const SimPrice next = side == 0 ? price + m_ticks.TickUp(price) : price - m_ticks.TickDown(price);
        // Stops above zero, because Add would take price 0 for a market order.
        if (next <= 0)
            break;
        price = next;
    }
    return price;
}

void SimOrderBook::Follow(const SimQuote& quote, bool trade, const Sink& sink)
{
    // A quote lacking either side leaves the book exactly as it was.
    if (quote.ask <= 0 || quote.bid <= 0)
        return;
    const std::string key = TimeKey(quote.time);
    if (quote.lastVolume > 0)
        m_typicalVolume = std::max<std::int64_t>(1, quote.lastVolume);
    while (!m_marketOrders.empty()) {
        const std::uint64_t id = m_marketOrders.front();
        m_marketOrders.pop_front();
        Remove(id, sink);
    }
    // With bid 99 and ask 101, a trade at 101 takes sell orders and one at 99 or 100 takes buy
    // orders. It runs before the clean-up below, while the old touch is still there to trade
    // against.
    if (trade)
        Execute(quote.last >= quote.ask ? 0 : 1, quote.lastVolume, sink);
    RemoveBeyond(0, quote.ask, sink);
    RemoveBeyond(1, quote.bid, sink);
    for (const int side : {0, 1}) {
        const SimPrice touch = side == 0 ? quote.ask : quote.bid;
        if (!SideOf(side).count(touch))
            Add(side, touch, DrawVolume(), key, sink);
    }
    // New orders near the touch, cancellations where the book is too deep.
    const std::size_t target = static_cast<std::size_t>(2 * m_levels * m_ordersPerLevel);
    // Three arrivals fill a shallow book; at the target a single one is balanced by the
    // cancellation below.
    const int arrivals = m_orders.size() < target ? 3 : 1;
    for (int i = 0; i < arrivals; ++i) {
        const int side = static_cast<int>(m_random.Below(2));
        const SimPrice touch = side == 0 ? quote.ask : quote.bid;
        // Short distances are the likeliest, so orders crowd near the touch; the cap keeps them
        // within the configured levels.
        const int distance = static_cast<int>(std::min<double>(m_levels - 1, m_random.Exponential(m_levels / 3.0)));
        Add(side, LevelPrice(side, touch, distance), DrawVolume(), key, sink);
    }
    if (m_orders.size() > target) {
        const int side = static_cast<int>(m_random.Below(2));
        Side& levels = SideOf(side);
        // A lone level is the touch itself and is left alone.
        if (levels.size() > 1) {
            // The farthest level thins out first.
            const Level& level = side == 0 ? std::prev(levels.end())->second : levels.begin()->second;
            Remove(level[m_random.Below(static_cast<std::uint32_t>(level.size()))], sink);
        }
    }
    if (m_random.Chance(0.02))
        Add(static_cast<int>(m_random.Below(2)), 0, DrawVolume(), key, sink);
}

void SimOrderBook::ForEach(const std::function<void(const SimBookOrder&)>& visit) const
{
    for (const auto& [price, level] : m_asks)
        for (const std::uint64_t id : level)
            visit(m_orders.at(id));
    // The map ascends by price, so the best buy level is at its end.
    for (auto it = m_bids.rbegin(); it != m_bids.rend(); ++it)
        for (const std::uint64_t id : it->second)
            visit(m_orders.at(id));
    for (const std::uint64_t id : m_marketOrders)
        visit(m_orders.at(id));
}
