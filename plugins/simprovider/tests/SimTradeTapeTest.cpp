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
    SimTradeTape tape(std::vector<std::vector<PriceBar>>(1), NDateTime{});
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

// Started 20 seconds into a minute: the trades made up for the lead-in's
// minutes are never later than the start, the one under way spreading its
// own over the 20 seconds gone, and the market's first trade comes after
// them all.
TEST(SimTradeTapeTest, NoTradeMadeUpForTheLeadInLiesAfterTheStart)
{
    const NDateTime start(2026, 3, 2, 9, 1, 20);
    const std::vector<PriceBar> leadIn{{NDateTime(2026, 3, 2, 9, 0), 10.0, 10.4, 9.8, 10.2, 100.0},
                                       {NDateTime(2026, 3, 2, 9, 1), 10.2, 10.5, 10.1, 10.3, 100.0}};
    SimTradeTape tape({leadIn}, start);
    const SimTime warsawNine = std::chrono::sys_days{std::chrono::year{2026} / 3 / 2} + 8h;   // UTC+1
    std::vector<SimEvent> first{TradeAt(warsawNine + 1min + 21s, 1'030'000, 10, 1)};
    tape.OnMarketEvents(first);

    std::vector<TradeRecord> trades;
    tape.AppendTrades(0, trades);
    ASSERT_EQ(trades.size(), 9u);
    EXPECT_EQ(trades[3].time, NDateTime(2026, 3, 2, 9, 0, 55)) << "a whole minute keeps its times";
    for (std::size_t i = 0; i + 1 < trades.size(); ++i)
        EXPECT_FALSE(start < trades[i].time) << "made-up trade " << i << " after the start";
    EXPECT_TRUE(std::is_sorted(trades.begin(), trades.end(),
                               [](const TradeRecord& a, const TradeRecord& b) { return a.time < b.time; }));
    EXPECT_EQ(trades.back().number, 1u);
}
