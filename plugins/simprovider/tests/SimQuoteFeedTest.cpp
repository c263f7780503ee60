/*
 * Runs a simulated market by hand and checks what its quote feed hands on. The fixture starts an
 * engine on a catalogue of instruments and adds the feed to it as a listener. A receiver registers
 * with the feed for one asset, and AdvanceTo then brings it states, trades and new sessions;
 * Register alone delivers nothing. The feed can also be asked for its current state without a
 * receiver.
 */
#include "plugins/simprovider/SimInstrumentCatalogue.h"
#include "plugins/simprovider/SimMarketEngine.h"
#include "plugins/simprovider/SimQuoteFeed.h"
#include "plugins/simprovider/SimSeries.h"
#include "platform/util/WarsawClock.h"
#include "platform/core/DataSeriesIds.h"

#include <gtest/gtest.h>

#include "plugins/simprovider/tests/RecordingQuotesReceiver.h"

using namespace std::chrono;

namespace {

// One minute before midnight in Warsaw: thirty seconds on it is still 12 February, two minutes on
// it is 00:01 on the 13th, a new session day.
const SimTime kStart = WarsawClock::FromLocal(local_days{2025y / February / 12d} + hours{23} + minutes{59});

class OtherFeedReceiver : public IDataReceiver {};

// Members are built in the order of their declaration, so the catalogue has to stay above the
// engine constructed from it; the feed needs both and is made last.
class SimQuoteFeedTest : public ::testing::Test {
protected:
    SimQuoteFeedTest() : catalogue(SimInstrumentCatalogue::Warsaw(kStart)), engine(catalogue, SimEngineConfig{})
    {
        engine.Start(kStart);
        feed = std::make_unique<SimQuoteFeed>(catalogue, engine, true);
        engine.AddListener(feed.get());
    }

    const Asset bank{nullptr, L"BNW", L"BANK NADWIŚLAŃSKI SA"};
    SimInstrumentCatalogue catalogue;
    SimMarketEngine engine;
    std::unique_ptr<SimQuoteFeed> feed;
};

TEST_F(SimQuoteFeedTest, FirstDeliveryIsTheWholeStateThenOnlyChanges)
{
    RecordingQuotesReceiver receiver;
    ASSERT_TRUE(feed->Register(&receiver, bank));
    EXPECT_TRUE(receiver.states.empty());   // only on the engine's thread
    // The engine already stands at kStart, so no market time passes here; the call only lets the
    // waiting first state through.
    engine.AdvanceTo(kStart);
    ASSERT_EQ(receiver.states.size(), 1u);
    // A copy: the list grows below and moves its elements.
    const CurrentState whole = receiver.states.front();
    for (int id : {int(dsiPrice), int(dsiReference), int(dsiBidPrice1), int(dsiAskPrice1), int(dsiOpen),
                   int(SimSeries::ssiSessionPhase), int(SimSeries::ssiChangePercent)})
        EXPECT_NE(whole.Find(id), nullptr) << id;
    EXPECT_EQ(whole.Find(SimSeries::ssiSessionPhase)->GetText(), L"Tryb pokazowy poza sesją");

    engine.AdvanceTo(kStart + seconds{30});
    ASSERT_GT(receiver.states.size(), 10u);
    ASSERT_FALSE(receiver.trades.empty());
    // Counting from index 1 leaves out the whole state: of 12 states, all 11 later ones must be
    // smaller or the totals differ.
    std::size_t smaller = 0;
    for (std::size_t i = 1; i < receiver.states.size(); ++i)
        smaller += receiver.states[i].Size() < whole.Size();
    EXPECT_EQ(smaller, receiver.states.size() - 1);

    // What was pushed adds up to the current state.
    CurrentState current;
    ASSERT_TRUE(feed->GetCurrentState(bank, current));
    for (int id : {int(dsiPrice), int(dsiTotalVolume), int(dsiBidPrice1), int(dsiAskVolume1), int(dsiHigh)}) {
        ASSERT_NE(current.Find(id), nullptr);
        ASSERT_NE(receiver.merged.Find(id), nullptr);
        EXPECT_EQ(*current.Find(id), *receiver.merged.Find(id)) << id;
    }
    const TradeRecord& trade = receiver.trades.back();
    const SimQuote& quote = engine.Instrument(*catalogue.Find(L"BNW")).Quote();
    EXPECT_DOUBLE_EQ(trade.price, TickSizeTable::ToQuote(quote.last));
    EXPECT_EQ(trade.number, quote.trades);
    EXPECT_EQ(trade.time, SimSeries::MarketTime(quote.tradeTime));
}

TEST_F(SimQuoteFeedTest, OffersCarryFiveLevelsOfEachSideWithTheirOrderCounts)
{
    engine.AdvanceTo(kStart + seconds{30});
    CurrentState state;
    ASSERT_TRUE(feed->GetCurrentState(bank, state));
    // A value that is missing or is no number counts as 0, which the volume and count checks below
    // then reject.
    const auto number = [&](int id) {
        const ValueCS* value = state.Find(id);
        return value && value->IsNumber() ? value->GetNumber() : 0.0;
    };
    // Relies on the ids of the five levels being consecutive: level 0 to 4 added to dsiAskVolume1
    // gives levels 1 to 5.
    for (int level = 0; level < 5; ++level) {
        SCOPED_TRACE(level + 1);
        EXPECT_GT(number(dsiAskVolume1 + level), 0.0);
        EXPECT_GT(number(dsiBidVolume1 + level), 0.0);
        EXPECT_GE(number(dsiAskCount1 + level), 1.0);
        EXPECT_GE(number(dsiBidCount1 + level), 1.0);
        EXPECT_LE(number(dsiAskCount1 + level), number(dsiAskVolume1 + level));   // an order holds a piece at least
        if (level > 0) {
            // Sellers ask more, buyers bid less, the farther from the touch.
            EXPECT_GT(number(dsiAskPrice1 + level), number(dsiAskPrice1 + level - 1));
            EXPECT_LT(number(dsiBidPrice1 + level), number(dsiBidPrice1 + level - 1));
        }
    }
}

TEST_F(SimQuoteFeedTest, NewDayResetsTheSessionValues)
{
    RecordingQuotesReceiver receiver;
    ASSERT_TRUE(feed->Register(&receiver, bank));
    engine.AdvanceTo(kStart);
    engine.AdvanceTo(kStart + minutes{2});
    // Only the 13th is announced; the day the market was started on brings no session of its own.
    ASSERT_EQ(receiver.sessions.size(), 1u);
    EXPECT_EQ(receiver.sessions.front(), NDateTime(2025, 2, 13));
    ASSERT_NE(receiver.merged.Find(dsiReference), nullptr);
}

TEST_F(SimQuoteFeedTest, RefusesOtherReceiversAndUnknownInstrumentsAndStopsAfterUnregistering)
{
    OtherFeedReceiver other;
    RecordingQuotesReceiver receiver;
    // One thing wrong at a time: a known asset with the wrong kind of receiver, then a right
    // receiver with an unknown ticker.
    EXPECT_FALSE(feed->Register(&other, bank));
    EXPECT_FALSE(feed->Register(&receiver, Asset(nullptr, L"XYZ", L"")));
    CurrentState state;
    EXPECT_FALSE(feed->GetCurrentState(Asset(nullptr, L"XYZ", L""), state));

    ASSERT_TRUE(feed->Register(&receiver, bank));
    ASSERT_TRUE(feed->Register(&receiver, bank));   // once only
    engine.AdvanceTo(kStart);
    engine.AdvanceTo(kStart + seconds{5});
    const std::size_t seen = receiver.states.size();
    ASSERT_GT(seen, 1u);
    // One call ends delivery although Register was called twice: registrations are not counted.
    feed->Unregister(&receiver, bank);
    engine.AdvanceTo(kStart + seconds{20});
    EXPECT_EQ(receiver.states.size(), seen);

    // Unregistered before its first delivery: nothing ever arrives.
    RecordingQuotesReceiver late;
    ASSERT_TRUE(feed->Register(&late, bank));
    feed->Unregister(&late, bank);
    engine.AdvanceTo(kStart + seconds{25});
    EXPECT_TRUE(late.states.empty());
}

}   // namespace
