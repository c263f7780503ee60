/*
 * Checks that the made-up past, the live engine and the bars recorded from it fit together where
 * they meet. The fixture holds one catalogue for a fixed start, and Make derives from it a history
 * that ends at the instruments' reference prices. The live tests start an engine on the same
 * catalogue, attach their listeners after the start, advance ten minutes and compare the recorded
 * bars with the engine's own quotes.
 */
#include "plugins/simprovider/SimBarRecorder.h"
#include "plugins/simprovider/SimHistory.h"
#include "plugins/simprovider/SimInstrumentCatalogue.h"
#include "plugins/simprovider/SimMarketEngine.h"
#include "platform/util/WarsawClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <span>
#include <vector>

using namespace std::chrono;

namespace {

// Wednesday 2026-12-16, 13:05 in Warsaw.
const SimTime kStart = WarsawClock::FromLocal(local_days{2026y / December / 16} + 13h + 5min);

// The catalogue is a member so that it outlives the histories, engines and recorders the tests
// build from it.
class SimHistoryTest : public ::testing::Test {
protected:
    SimHistoryTest() : m_catalogue(SimInstrumentCatalogue::Warsaw(kStart)) {}

    // Builds one reference per instrument in catalogue order, since they are matched by position.
    // An instrument without a base price gets 100.0, and all are rounded to their grid because the
    // engine trades only on it.
    SimHistory Make(std::uint64_t seed)
    {
        std::vector<SimPrice> references;
        for (const SimInstrumentDef& def : m_catalogue.All())
            references.push_back(SimInstrument::TicksFor(def.kind).RoundToGrid(def.basePrice > 0 ? def.basePrice : 100.0));
        return SimHistory(m_catalogue, seed, floor<days>(WarsawClock::ToLocal(kStart)), references);
    }
    // Must round exactly as Make does; otherwise the last close and this value could differ by
    // part of a tick.
    double Reference(std::uint32_t i) const
    {
        const SimInstrumentDef& def = m_catalogue.At(i);
        return TickSizeTable::ToQuote(SimInstrument::TicksFor(def.kind).RoundToGrid(def.basePrice > 0 ? def.basePrice : 100.0));
    }

    SimInstrumentCatalogue m_catalogue;
};

}   // namespace

TEST_F(SimHistoryTest, YearsOfWeekdaySessionsEndingAtTheReferenceAndTheSameForASeed)
{
    SimHistory history = Make(7);
    // The first instrument, one further on and the last, which is a future.
    for (std::uint32_t i : {0u, 5u, static_cast<std::uint32_t>(m_catalogue.Size() - 1)}) {
        const auto daily = history.DailyBars(i);
        // A year of weekdays has some 260 days, so 250 a year less 10 leaves room for missing
        // sessions. Were kYears 4, more than 990 bars would be needed.
        ASSERT_GT(daily.size(), 250u * SimHistory::kYears - 10);
        EXPECT_DOUBLE_EQ(daily.back().close, Reference(i)) << i;
        // The start is on the 16th, and the history holds finished days, so it ends on the 15th.
        EXPECT_EQ(daily.back().time, NDateTime(2026, 12, 15));
        for (const PriceBar& bar : daily) {
            ASSERT_GE(bar.high, std::max(bar.open, bar.close));
            ASSERT_LE(bar.low, std::min(bar.open, bar.close));
            ASSERT_GT(bar.low, 0.0);
            // Bar times count milliseconds from 1970; dividing by the 86,400,000 in a day gives
            // the day number, from which the weekday follows.
            const weekday day{sys_days{days{bar.time.GetMilliseconds() / 86'400'000}}};
            ASSERT_NE(day, Saturday);
            ASSERT_NE(day, Sunday);
        }
    }
    SimHistory again = Make(7);
    const auto a = history.DailyBars(3);
    // The first history has already served other instruments and this one hasn't, so equal bars
    // also show that the order of requests makes no difference.
    const auto b = again.DailyBars(3);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k)
        ASSERT_EQ(std::tie(a[k].open, a[k].high, a[k].low, a[k].close, a[k].volume),
                  std::tie(b[k].open, b[k].high, b[k].low, b[k].close, b[k].volume));
    EXPECT_NE(Make(8).DailyBars(3)[100].close, a[100].close);
}

TEST_F(SimHistoryTest, MinuteBarsMakeUpTheDailyBarsAndTheLeadInReachesTheLivePrice)
{
    SimHistory history = Make(3);
    const auto daily = history.DailyBars(0);
    const local_days yesterday{2026y / December / 15};
    std::vector<PriceBar> session;
    // Both ends of the range are included, so the same day twice asks for one session.
    history.AppendMinuteBars(0, yesterday, yesterday, session);
    ASSERT_EQ(session.size(), static_cast<std::size_t>(SimHistory::kSessionMinutes));
    EXPECT_EQ(session.front().time, NDateTime(2026, 12, 15, 9, 0));
    // A bar is stamped with the minute it begins. From 09:00 to 16:49 there are 470 of them.
    EXPECT_EQ(session.back().time, NDateTime(2026, 12, 15, 16, 49));
    // Merging keeps the first open, the last close, the extremes and the summed volume, so the
    // minutes must add up to the daily bar exactly and not just roughly.
    const PriceBar merged = BarPeriod(EInterval(5), 1).Aggregate(session).front();
    EXPECT_EQ(std::tie(merged.time, merged.open, merged.high, merged.low, merged.close, merged.volume),
              std::tie(daily.back().time, daily.back().open, daily.back().high, daily.back().low, daily.back().close,
                       daily.back().volume));

    // Minute bars are kept for the recent weeks only.
    session.clear();
    // The request reaches back to 2020, yet the answer starts kIntradayDays before today. With 14
    // days that would be 2 December.
    history.AppendMinuteBars(0, local_days{2020y / January / 1}, yesterday, session);
    EXPECT_EQ(session.front().time.GetMilliseconds() / 86'400'000,
              (local_days{2026y / December / 16} - days{SimHistory::kIntradayDays}).time_since_epoch().count());

    // One percent above the reference, so the lead-in has to travel from yesterday's close to a
    // different price: from 100 to 101, say.
    const SimPrice live = TickSizeTable::FromQuote(Reference(0) * 1.01);
    const auto leadIn = history.LeadIn(0, floor<minutes>(WarsawClock::ToLocal(kStart)), live);
    ASSERT_EQ(leadIn.size(), 4u * 60 + 5);   // 09:00 to 13:04
    EXPECT_DOUBLE_EQ(leadIn.back().close, TickSizeTable::ToQuote(live));
    // At 08:00 the session hasn't opened, so there is nothing to lead in with.
    EXPECT_TRUE(history.LeadIn(0, local_days{2026y / December / 16} + 8h, live).empty());
}

TEST_F(SimHistoryTest, TheRecorderTurnsTheEnginesTradesIntoMinuteBars)
{
    SimMarketEngine engine(m_catalogue, SimEngineConfig{});
    engine.Start(kStart);
    // Given an empty list of earlier bars for each instrument, so what it returns comes from the
    // live trades alone.
    SimBarRecorder recorder(m_catalogue, std::vector<std::vector<PriceBar>>(m_catalogue.Size()));
    engine.AddListener(&recorder);
    engine.AdvanceTo(kStart + 10min);
    std::vector<PriceBar> bars;
    recorder.AppendBars(0, {}, bars);
    ASSERT_FALSE(bars.empty());
    // Ten minutes from 13:05 touch at most eleven, counting a trade at 13:15 sharp.
    EXPECT_LE(bars.size(), 11u);
    EXPECT_GE(bars.front().time, NDateTime(2026, 12, 16, 13, 5));
    EXPECT_DOUBLE_EQ(bars.back().close, TickSizeTable::ToQuote(engine.Instrument(0).Quote().last));
    double volume = 0.0;
    for (const PriceBar& bar : bars)
        volume += bar.volume;
    // No trade is lost or counted twice: the bars' volumes add up to the day's total, which began
    // at zero with this start.
    EXPECT_DOUBLE_EQ(volume, static_cast<double>(engine.Instrument(0).Quote().volume));
    bars.clear();
    // AppendBars adds to the vector, hence the clear before asking again with a lower bound.
    recorder.AppendBars(0, NDateTime(2026, 12, 16, 13, 10), bars);
    EXPECT_GE(bars.front().time, NDateTime(2026, 12, 16, 13, 10));
}

namespace {

// Each future's open interest before and after each of its trades.
class InterestRecorder : public ISimMarketListener {
public:
    // Has to be built after the engine's start, as it reads the interest each instrument begins
    // with; the first trade is measured against that.
    explicit InterestRecorder(const SimMarketEngine& engine)
    {
        for (std::size_t i = 0; i < engine.InstrumentCount(); ++i)
            m_last.push_back(engine.Instrument(i).Quote().openInterest);
    }
    void OnMarketEvents(std::span<const SimEvent> events) override
    {
        for (const SimEvent& event : events) {
            std::int64_t& last = m_last[event.instrument];
            if (event.kind == SimEventKind::Trade || event.kind == SimEventKind::AuctionTrade) {
                ++trades;
                moved = moved || event.quote.openInterest != last;
                // A trade opens or closes at most its own contracts.
                bounded = bounded && std::abs(event.quote.openInterest - last) <= event.quote.lastVolume;
            }
            // Updated on every event and not just on trades, so each trade is compared with the
            // interest right before it.
            last = event.quote.openInterest;
        }
    }
    int trades = 0;
    bool moved = false;
    bool bounded = true;

private:
    std::vector<std::int64_t> m_last;
};

}   // namespace

// Futures carry an open interest: the live market starts where yesterday's
// history closed, each trade moves it by at most its volume, and the
// recorded and past bars keep it; shares and indices have none.
TEST_F(SimHistoryTest, FuturesHaveAnOpenInterestThatMovesWithTheirTrades)
{
    const auto future = m_catalogue.Find(m_catalogue.All().back().ticker);
    ASSERT_TRUE(future);
    const SimInstrumentDef& def = m_catalogue.At(*future);
    ASSERT_EQ(def.kind, SimInstrumentKind::Future);
    // The last three entries are the series from nearest to farthest, so two places back is the
    // nearest one.
    ASSERT_GT(m_catalogue.At(*future - 2).openInterest, def.openInterest) << "the nearest series holds the most";

    SimMarketEngine engine(m_catalogue, SimEngineConfig{});
    engine.Start(kStart);
    EXPECT_EQ(engine.Instrument(*future).Quote().openInterest, std::llround(def.openInterest));
    EXPECT_EQ(engine.Instrument(0).Quote().openInterest, 0);
    InterestRecorder interest(engine);
    SimBarRecorder recorder(m_catalogue, std::vector<std::vector<PriceBar>>(m_catalogue.Size()));
    engine.AddListener(&interest);
    engine.AddListener(&recorder);
    engine.AdvanceTo(kStart + 10min);
    // The bound starts out true and would hold with no trades at all; this makes it mean
    // something.
    ASSERT_GT(interest.trades, 10);
    EXPECT_TRUE(interest.moved);
    EXPECT_TRUE(interest.bounded);
    std::vector<PriceBar> bars;
    recorder.AppendBars(*future, {}, bars);
    ASSERT_FALSE(bars.empty());
    EXPECT_DOUBLE_EQ(bars.back().openInterest, static_cast<double>(engine.Instrument(*future).Quote().openInterest));

    SimHistory history = Make(5);
    const auto daily = history.DailyBars(*future);
    EXPECT_DOUBLE_EQ(daily.back().openInterest, std::round(def.openInterest)) << "yesterday closed where today starts";
    // Compares bars by their open interest alone. A lowest value above zero and below the highest
    // shows that it varies over the years without running out.
    const auto [low, high] = std::ranges::minmax(daily, {}, &PriceBar::openInterest);
    EXPECT_GT(low.openInterest, 0.0);
    EXPECT_LT(low.openInterest, high.openInterest);
    std::vector<PriceBar> session;
    const local_days yesterday{2026y / December / 15};
    history.AppendMinuteBars(*future, yesterday, yesterday, session);
    ASSERT_FALSE(session.empty());
    EXPECT_DOUBLE_EQ(session.back().openInterest, daily.back().openInterest);
    EXPECT_GT(session.front().openInterest, 0.0);
    EXPECT_DOUBLE_EQ(history.DailyBars(0).back().openInterest, 0.0) << "a share has none";
}
