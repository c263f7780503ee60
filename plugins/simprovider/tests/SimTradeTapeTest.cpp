#include "plugins/simprovider/SimTradeTape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace std::chrono_literals;

namespace {

SimEvent TradeAt(SimTime time, SimPrice price, std::int64_t volume, std::uint32_t number)
{
    SimEvent event;
    event.kind = SimEventKind::Trade;
    event.quote.tradeTime = time;
    event.quote.last = price;
    event.quote.lastVolume = volume;
    event.quote.trades = number;
    return event;
}

double TotalVolume(const std::vector<TradeRecord>& trades)
{
    return std::accumulate(trades.begin(), trades.end(), 0.0,
                           [](double sum, const TradeRecord& trade) { return sum + trade.volume; });
}

} // namespace

// A long, busy session: the tape keeps its newest trades as they came and
// the older ones as the trades their minute bars stand for, in time order,
// with the whole volume; what it holds stays bounded.
TEST(SimTradeTapeTest, OlderTradesOfALongSessionFoldIntoMinutes)
{
    SimTradeTape tape(std::vector<std::vector<PriceBar>>(1));
    const SimTime start = std::chrono::sys_days{std::chrono::year{2026} / 3 / 2} + 9h;
    constexpr std::uint32_t kTrades = 30000;
    std::vector<SimEvent> events;
    for (std::uint32_t i = 0; i < kTrades; ++i)
        events.push_back(TradeAt(start + i * 250ms, 1'000'000 + (i % 37) * 100, 10, i + 1));
    for (std::size_t i = 0; i < events.size(); i += 1000)
        tape.OnMarketEvents(std::span(events).subspan(i, std::min<std::size_t>(1000, events.size() - i)));

    std::vector<TradeRecord> trades;
    tape.AppendTrades(0, trades);
    EXPECT_DOUBLE_EQ(TotalVolume(trades), kTrades * 10.0);
    EXPECT_TRUE(std::is_sorted(trades.begin(), trades.end(),
                               [](const TradeRecord& a, const TradeRecord& b) { return a.time < b.time; }));
    // 125 minutes of trades: made-up trades for most of them, at most four a
    // minute, and the newest as they came with their numbers.
    EXPECT_LT(trades.size(), 125 * 4 + SimTradeTape::kMaxTrades + 1);
    const auto real = std::find_if(trades.begin(), trades.end(), [](const TradeRecord& t) { return t.number != 0; });
    const auto kept = static_cast<std::size_t>(trades.end() - real);
    EXPECT_GE(kept, SimTradeTape::kMaxTrades / 2);
    EXPECT_LE(kept, SimTradeTape::kMaxTrades);
    EXPECT_EQ(trades.back().number, kTrades);
    EXPECT_TRUE(std::all_of(real, trades.end(), [](const TradeRecord& t) { return t.number != 0; }));

    // A new session starts empty.
    SimEvent session;
    session.kind = SimEventKind::NewSession;
    tape.OnMarketEvents(std::span(&session, 1));
    trades.clear();
    tape.AppendTrades(0, trades);
    EXPECT_TRUE(trades.empty());
}
