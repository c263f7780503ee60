/*
 * Runs the simulated market engine against a clock that the tests set themselves and checks the
 * events and quotes that come out. Market joins a catalogue, an engine and a Recorder, and starts
 * the engine in its constructor; a test then moves time with AdvanceTo or JumpTo and reads either
 * the recorded events or the instruments' current quotes. Nothing here waits for real time, so a
 * run repeats exactly for a given seed and start. ContinueSession and ResumeSession are called on
 * a started engine before its first advance, because they replace the day that the start made up.
 */
#include "plugins/simprovider/IsinCode.h"
#include "plugins/simprovider/SimHistory.h"
#include "plugins/simprovider/SimInstrumentCatalogue.h"
#include "plugins/simprovider/SimMarketEngine.h"
#include "platform/util/WarsawClock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <vector>

using namespace std::chrono;

namespace {

// Takes Warsaw wall-clock time, so the tests read like a trading day whatever zone the machine is
// in. Noon on 12 February is 11:00 UTC, as Warsaw is an hour ahead in winter.
SimTime Local(year_month_day day, minutes timeOfDay)
{
    return WarsawClock::FromLocal(local_days{day} + timeOfDay);
}

// A Wednesday in winter.
const SimTime kMorning = Local(2025y / February / 12d, hours{8});
// Lies between the auctions expected at 09:00 and 17:00, so a market started here can trade at
// once.
const SimTime kMidday = Local(2025y / February / 12d, hours{12});

// Copies the events, because the span it is handed doesn't own them and can't be kept after the
// callback.
class Recorder : public ISimMarketListener {
public:
    void OnMarketEvents(std::span<const SimEvent> events) override
    {
        ++batches;
        // The largest span seen in one call, which lets a test check how the engine splits a long
        // advance.
        largestBatch = std::max(largestBatch, events.size());
        all.insert(all.end(), events.begin(), events.end());
    }

    std::vector<SimEvent> all;
    std::size_t batches = 0;
    std::size_t largestBatch = 0;
};

// Members are built in the order they are declared: the catalogue has to come before the engine
// that is constructed from it. The recorder is added ahead of Start, so whatever the start itself
// sends is on record too.
struct Market {
    explicit Market(SimEngineConfig config, SimTime start = kMidday)
        : catalogue(SimInstrumentCatalogue::Warsaw(start)), engine(catalogue, config)
    {
        engine.AddListener(&recorder);
        engine.Start(start);
    }

    SimInstrumentCatalogue catalogue;
    SimMarketEngine engine;
    Recorder recorder;
};

// Two markets with the same config, seed included, must behave alike. Tests that depend on the
// real session hours pass false for demo.
SimEngineConfig Config(std::uint64_t seed, bool demo = true)
{
    SimEngineConfig config;
    config.seed = seed;
    config.demoOutsideHours = demo;
    return config;
}

// Compares exactly, with no tolerance: a repeated run must give the same numbers, not merely close
// ones.
bool SameQuote(const SimQuote& a, const SimQuote& b)
{
    return a.time == b.time && a.tradeTime == b.tradeTime && a.last == b.last && a.open == b.open &&
           a.high == b.high && a.low == b.low && a.reference == b.reference && a.bid == b.bid && a.ask == b.ask &&
           a.theoretical == b.theoretical && a.bidVolume == b.bidVolume && a.askVolume == b.askVolume &&
           a.lastVolume == b.lastVolume && a.volume == b.volume && a.trades == b.trades && a.turnover == b.turnover;
}

// Order counts as well as content. The sizes are compared first, which also keeps b[i] within
// range in the loop.
bool SameEvents(const std::vector<SimEvent>& a, const std::vector<SimEvent>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].phase != b[i].phase || a[i].instrument != b[i].instrument ||
            !SameQuote(a[i].quote, b[i].quote))
            return false;
    return true;
}

// Sets drop duplicates, so a set as large as the catalogue shows that no ticker or ISIN occurs
// twice. The kinds add up to the whole: 33 shares, 4 indices and 3 futures make 40.
TEST(SimInstrumentCatalogueTest, FortyFictionalInstrumentsWithValidIsins)
{
    const SimInstrumentCatalogue catalogue = SimInstrumentCatalogue::Warsaw(kMidday);
    EXPECT_EQ(catalogue.Size(), 40u);
    std::set<std::wstring> tickers;
    std::set<std::string> isins;
    std::map<SimInstrumentKind, int> kinds;
    for (const SimInstrumentDef& def : catalogue.All()) {
        EXPECT_TRUE(IsinCode::IsValid(def.isin)) << def.isin;
        EXPECT_TRUE(def.isin.starts_with("PL")) << def.isin;
        EXPECT_FALSE(def.longName.empty());
        tickers.insert(def.ticker);
        isins.insert(def.isin);
        // A missing key starts at zero, so the first instrument of a kind brings its count to 1.
        ++kinds[def.kind];
    }
    EXPECT_EQ(tickers.size(), catalogue.Size());
    EXPECT_EQ(isins.size(), catalogue.Size());
    EXPECT_EQ(kinds[SimInstrumentKind::Share], 33);
    EXPECT_EQ(kinds[SimInstrumentKind::Index], 4);
    EXPECT_EQ(kinds[SimInstrumentKind::Future], 3);
    // Has to stop the test on failure, because the next line dereferences the same lookup.
    ASSERT_TRUE(catalogue.Find(L"SIM20"));
    EXPECT_EQ(catalogue.At(*catalogue.Find(L"SIM20")).constituents.size(), 20u);
    EXPECT_FALSE(catalogue.Find(L"NOPE"));
}

// The letter before the year is the usual futures month code: H March, M June, U September, Z
// December. From 12 February 2025 the three series are H25, M25 and U25; from 22 March they are
// M25, U25 and Z25. On the expiry day itself the old series still leads, hence the pair of cases
// for 21 and 22 March.
TEST(SimInstrumentCatalogueTest, FuturesAreTheNextThreeQuarterlySeries)
{
    const struct {
        SimTime start;
        const wchar_t* first;
        const wchar_t* last;
    } cases[] = {
        {kMidday, L"FS20H25", L"FS20U25"},
        // The March 2025 series expires on Friday 21 March; after it June leads.
        {Local(2025y / March / 21d, hours{12}), L"FS20H25", L"FS20U25"},
        {Local(2025y / March / 22d, hours{12}), L"FS20M25", L"FS20Z25"},
        {Local(2025y / December / 30d, hours{12}), L"FS20H26", L"FS20U26"},
    };
    for (const auto& c : cases) {
        const SimInstrumentCatalogue catalogue = SimInstrumentCatalogue::Warsaw(c.start);
        // The futures close the catalogue: of the forty positions, 37 is the nearest series and 39
        // the farthest.
        EXPECT_EQ(catalogue.At(37).ticker, c.first);
        EXPECT_EQ(catalogue.At(39).ticker, c.last);
    }
}

// The same three minutes are run once in a single call and once in thousands of small ones. Were
// any random draw tied to a call of AdvanceTo instead of to market time, the two records would
// drift apart.
TEST(SimMarketEngineTest, SameSeedAndStartGiveTheSameMarketHoweverTheTimeIsCut)
{
    Market oneStep(Config(7));
    Market manySteps(Config(7));
    const SimTime end = kMidday + minutes{3};
    oneStep.engine.AdvanceTo(end);
    // Irregular steps, as a real-time driver makes them.
    for (SimTime t = kMidday; t < end; t += microseconds{12345 + (t.time_since_epoch().count() % 7) * 1000})
        manySteps.engine.AdvanceTo(t);
    // The loop stops short of the end, so this call brings both markets to the same instant.
    manySteps.engine.AdvanceTo(end);

    // Two empty records would also be equal; this makes sure there is something to compare.
    ASSERT_GT(oneStep.recorder.all.size(), 10000u);
    EXPECT_TRUE(SameEvents(oneStep.recorder.all, manySteps.recorder.all));
    for (std::size_t i = 0; i < oneStep.engine.InstrumentCount(); ++i)
        EXPECT_TRUE(SameQuote(oneStep.engine.Instrument(i).Quote(), manySteps.engine.Instrument(i).Quote()));

    Market otherSeed(Config(8));
    otherSeed.engine.AdvanceTo(end);
    // Shows that the seed really reaches the market; without this a constant sequence would pass
    // the checks above.
    EXPECT_FALSE(SameEvents(oneStep.recorder.all, otherSeed.recorder.all));
}

// Checks each event's quote as it stood when it was sent, not just the final one, so a rule broken
// for a moment is noticed too.
TEST(SimMarketEngineTest, PricesStayPositiveOnTheGridWithBidBelowAsk)
{
    SimEngineConfig config = Config(3);
    config.volatilityScale = 20.0;   // a volatile day crosses many price bands
    Market market(config);
    // The day's volume last seen for each instrument, by its index. Twenty minutes from midday
    // stay within one day, so the total may stand still or grow but not fall back to zero.
    std::vector<std::int64_t> volume(market.engine.InstrumentCount(), 0);
    SimTime previous = kMidday;
    market.engine.AdvanceTo(kMidday + minutes{20});
    ASSERT_GT(market.recorder.all.size(), 50000u);
    // Even an advance of twenty minutes reaches a listener in pieces of at most 1024 events.
    EXPECT_LE(market.recorder.largestBatch, 1024u);
    for (const SimEvent& e : market.recorder.all) {
        const SimQuote& q = e.quote;
        // Time must not run backwards over the whole stream, not just within one instrument. Equal
        // times are allowed, since several instruments can change at once.
        ASSERT_GE(q.time, previous);
        previous = q.time;
        const SimInstrument& instrument = market.engine.Instrument(e.instrument);
        // Taken from the instrument, because the grid differs between kinds and the tick between
        // price bands.
        const TickSizeTable& ticks = instrument.Ticks();
        for (SimPrice price : {q.last, q.open, q.high, q.low}) {
            ASSERT_GT(price, 0) << e.instrument;
            ASSERT_TRUE(ticks.IsOnGrid(price)) << price;
        }
        ASSERT_LE(q.low, q.last);
        ASSERT_GE(q.high, q.last);
        ASSERT_GE(q.volume, volume[e.instrument]);
        volume[e.instrument] = q.volume;
        // Indices have no offers and no trades of their own, so the checks below don't apply to
        // them.
        if (instrument.Def().kind == SimInstrumentKind::Index)
            continue;
        ASSERT_GT(q.bid, 0);
        ASSERT_TRUE(ticks.IsOnGrid(q.bid) && ticks.IsOnGrid(q.ask)) << q.bid << " " << q.ask;
        // The tick is taken upwards from the bid, as at the edge of a price band the step above
        // can differ from the step below. With a bid of 1000 and a tick of 5 above it, the ask is
        // at least 1005.
        ASSERT_GE(q.ask - q.bid, ticks.TickUp(q.bid));
        ASSERT_GT(q.bidVolume, 0);
        ASSERT_GT(q.askVolume, 0);
        if (e.kind == SimEventKind::Trade) {
            // A continuous trade takes one of the two standing offers, and the event still carries
            // the offer it was made at.
            ASSERT_TRUE(q.last == q.bid || q.last == q.ask);
            ASSERT_GT(q.lastVolume, 0);
            ASSERT_EQ(q.tradeTime, q.time);
        }
    }
}

// Runs from 08:00 to 01:00 the next day, which covers both auctions, the close and the change of
// day. Seventeen hours at the normal rate would make a very long record, hence the low rate scale.
TEST(SimMarketEngineTest, RealSessionHasAuctionsAndNoTradesOutsideContinuousTrading)
{
    SimEngineConfig config = Config(11, false);
    config.rateScale = 0.02;   // a whole day, thinly traded
    Market market(config, kMorning);
    market.engine.AdvanceTo(Local(2025y / February / 13d, hours{1}));

    std::vector<SessionPhase> phases;
    std::map<std::uint32_t, int> auctionTrades;
    int newSessions = 0;
    for (const SimEvent& e : market.recorder.all) {
        // Counted from midnight of the starting day without wrapping, so 01:00 the next day is 25
        // hours and can't be taken for an early time of the first day.
        const auto local = WarsawClock::ToLocal(e.quote.time) - local_days{2025y / February / 12d};
        switch (e.kind) {
        case SimEventKind::Phase:
            phases.push_back(e.phase);
            break;
        case SimEventKind::Trade:
            ASSERT_EQ(e.phase, SessionPhase::Continuous);
            // A theoretical price belongs to an auction; once trading is continuous it must be
            // back at zero.
            ASSERT_EQ(e.quote.theoretical, 0);
            break;
        case SimEventKind::AuctionTrade:
            ++auctionTrades[e.instrument];
            // Auction trades carry the exact time of their auction. On failure the message gives
            // minutes from midnight, so 540 and 1020 are the expected ones.
            EXPECT_TRUE(local == hours{9} || local == hours{17}) << duration_cast<minutes>(local).count();
            break;
        case SimEventKind::Quote:
            if (e.phase == SessionPhase::PreOpen &&
                market.engine.Instrument(e.instrument).Def().kind != SimInstrumentKind::Index) {
                EXPECT_GT(e.quote.theoretical, 0);
            }
            // The closing auction's index values come at the close.
            if (e.phase == SessionPhase::Closed) {
                EXPECT_EQ(local, hours{17});
            }
            break;
        case SimEventKind::NewSession:
            ++newSessions;
            // A new day starts with yesterday's last price as its reference. The open stays 0,
            // meaning none yet, until something trades.
            EXPECT_EQ(e.quote.reference, e.quote.last);
            EXPECT_EQ(e.quote.volume, 0);
            EXPECT_EQ(e.quote.open, 0);
            break;
        }
    }
    const std::vector<SessionPhase> expected{SessionPhase::PreOpen, SessionPhase::Continuous,
                                             SessionPhase::ClosingAuction, SessionPhase::Closed};
    // Each phase is entered once and in this order; by 01:00 the next pre-open has not begun.
    EXPECT_EQ(phases, expected);
    EXPECT_EQ(auctionTrades.size(), 36u);   // shares and futures, indices have no trades
    for (const auto& [instrument, count] : auctionTrades)
        EXPECT_EQ(count, 2) << instrument;
    EXPECT_EQ(newSessions, 40);
    // The opening auction set today's open.
    const SimInstrument& share = market.engine.Instrument(0);
    // After the change of day nothing has traded by 01:00, so the last price still equals the new
    // reference.
    EXPECT_EQ(share.Quote().reference, share.Quote().last);
}

// A jump doesn't play out the hours in between: every instrument gets a new session and one quote
// at the new time, and no trades are made up for the gap.
TEST(SimMarketEngineTest, JumpMovesEveryInstrumentOnceWithoutTrades)
{
    Market market(Config(5));
    market.engine.AdvanceTo(kMidday + seconds{10});
    // Leaves only what the jump sends to be counted below.
    market.recorder.all.clear();
    // The machine slept past midnight.
    market.engine.JumpTo(Local(2025y / February / 13d, hours{10}));
    std::map<SimEventKind, int> kinds;
    for (const SimEvent& e : market.recorder.all)
        ++kinds[e.kind];
    EXPECT_EQ(kinds[SimEventKind::NewSession], 40);
    EXPECT_EQ(kinds[SimEventKind::Quote], 40);
    // Indexing adds a missing kind with zero, so this holds when no trade event was sent at all.
    EXPECT_EQ(kinds[SimEventKind::Trade], 0);
    for (std::size_t i = 0; i < market.engine.InstrumentCount(); ++i)
        EXPECT_EQ(market.engine.Instrument(i).Quote().volume, 0);
    // And carries on from there.
    market.engine.AdvanceTo(Local(2025y / February / 13d, hours{10}) + seconds{30});
    // The 40 new sessions and 40 quotes of the jump are still in the record, so more than 1000
    // further events must come from these thirty seconds.
    EXPECT_GT(market.recorder.all.size(), 80u + 1000u);
}

}   // namespace

// Started in the middle of a session after bars of it were made up, every
// quote's day is theirs: it opened where they open and its range holds
// theirs, and the live trades that follow keep that open.
TEST(SimEngineTest, AQuoteStartedInASessionOpensWhereItsBarsBeforeTheStartOpen)
{
    // The seed given here is repeated for the history below, as is the reference of each
    // instrument; together they tie the made-up bars to this market's day.
    Market market(Config(5, false), kMidday);
    const auto local = floor<minutes>(WarsawClock::ToLocal(kMidday));
    std::vector<SimPrice> references;
    for (std::size_t i = 0; i < market.engine.InstrumentCount(); ++i)
        references.push_back(market.engine.Instrument(i).Quote().reference);
    SimHistory history(market.catalogue, 5, floor<days>(local), references);
    std::vector<SimPrice> opens;
    for (std::uint32_t i = 0; i < market.engine.InstrumentCount(); ++i) {
        // The last price is passed in so that the made-up bars end where the live market stands.
        const std::vector<PriceBar> before = history.LeadIn(i, local, market.engine.Instrument(i).Quote().last);
        ASSERT_FALSE(before.empty());
        market.engine.ContinueSession(i, before);
        const SimQuote& quote = market.engine.Instrument(i).Quote();
        // The engine counts prices in whole units and the bars hold doubles, so the quote is
        // converted before it is compared.
        EXPECT_DOUBLE_EQ(TickSizeTable::ToQuote(quote.open), before.front().open) << i;
        for (const PriceBar& bar : before) {
            // The small margin takes up rounding in the doubles; the day's range must otherwise
            // cover every earlier bar.
            ASSERT_LE(TickSizeTable::ToQuote(quote.low), bar.low + 1e-9) << i;
            ASSERT_GE(TickSizeTable::ToQuote(quote.high), bar.high - 1e-9) << i;
        }
        opens.push_back(quote.open);
    }
    market.engine.AdvanceTo(kMidday + minutes{20});
    for (std::uint32_t i = 0; i < market.engine.InstrumentCount(); ++i)
        EXPECT_EQ(market.engine.Instrument(i).Quote().open, opens[i]) << i;
}

// A market started later the same day from what an earlier run recorded
// goes on from it: every instrument's day keeps its reference, open, range
// and totals, and its price goes on from the last one (the indices from
// their shares, the futures from their index) instead of where a new day
// would put it.
TEST(SimEngineTest, AResumedSessionGoesOnFromTheRecordedQuotes)
{
    Market earlier(Config(9), kMidday);
    earlier.engine.AdvanceTo(kMidday + minutes{10});
    // Indexed like the engine's instruments. Every entry is filled here, so the dereferences below
    // have a value.
    std::vector<std::optional<SimQuote>> recorded;
    for (std::size_t i = 0; i < earlier.engine.InstrumentCount(); ++i)
        recorded.push_back(earlier.engine.Instrument(i).Quote());

    const SimTime restart = kMidday + minutes{25};
    Market later(Config(9), restart);
    // The constructor has already started a fresh day at 12:25, which this call replaces with the
    // one recorded at 12:10.
    later.engine.ResumeSession(recorded);
    for (std::size_t i = 0; i < later.engine.InstrumentCount(); ++i) {
        const SimInstrument& instrument = later.engine.Instrument(i);
        const SimQuote& was = *recorded[i];
        const SimQuote& now = instrument.Quote();
        SCOPED_TRACE(testing::Message() << i);
        EXPECT_EQ(now.reference, was.reference);
        EXPECT_EQ(now.open, was.open);
        EXPECT_EQ(now.high, was.high);
        EXPECT_EQ(now.low, was.low);
        EXPECT_EQ(now.volume, was.volume);
        EXPECT_EQ(now.trades, was.trades);
        EXPECT_EQ(now.openInterest, was.openInterest);
        EXPECT_EQ(now.last, was.last);
        if (instrument.Def().kind != SimInstrumentKind::Index) {
            // The offers stand about the last price.
            EXPECT_NEAR(instrument.FairPrice(), TickSizeTable::ToQuote(was.last), TickSizeTable::ToQuote(was.last) * 1e-9);
            // Bounds the offers around the last price: with a last price of 1000 and a tick of 5
            // the bid lies in 985 to 1000 and the ask in 1000 to 1020.
            const SimPrice tick = instrument.Ticks().TickUp(was.last);
            EXPECT_GE(now.bid, was.last - 3 * tick);
            EXPECT_LE(now.bid, was.last);
            EXPECT_GE(now.ask, was.last);
            EXPECT_LE(now.ask, was.last + 4 * tick);
        }
    }
    // A minute on, the day's totals have grown from the recorded ones and
    // the prices are a minute's move from where they were.
    later.engine.AdvanceTo(restart + minutes{1});
    for (std::size_t i = 0; i < later.engine.InstrumentCount(); ++i) {
        const SimQuote& was = *recorded[i];
        const SimQuote& now = later.engine.Instrument(i).Quote();
        SCOPED_TRACE(testing::Message() << i);
        EXPECT_GE(now.volume, was.volume);
        // The day's range can only widen: a resumed low may fall and a high may rise, not the
        // other way round.
        EXPECT_LE(now.low, was.low);
        EXPECT_GE(now.high, was.high);
        // Two percent is the room for one minute: from 100.00 the price must end between 98.00 and
        // 102.00. A price drawn anew for the day would be likely to miss that for some instrument.
        EXPECT_NEAR(TickSizeTable::ToQuote(now.last), TickSizeTable::ToQuote(was.last), TickSizeTable::ToQuote(was.last) * 0.02);
    }
}
