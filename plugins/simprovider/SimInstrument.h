#pragma once
#include "plugins/simprovider/MeanRevertingWalk.h"
#include "plugins/simprovider/SimEvent.h"
#include "plugins/simprovider/SimRandom.h"
#include "plugins/simprovider/TickSizeTable.h"

#include <cstdint>
#include <string>
#include <vector>

enum class SimInstrumentKind { Share, Index, Future };

// What an instrument is and how it moves. Prices are in quote units.
struct SimInstrumentDef {
    SimInstrumentKind kind = SimInstrumentKind::Share;
    std::wstring ticker;
    std::wstring longName;
    std::string isin;
    double basePrice = 0.0;          // the anchor of a share's price; an index's start value
    double dailyVolatility = 0.0;    // of the instrument's own moves
    double maxDrift = 0.0;           // typical distance from the anchor that mean reversion allows
    double marketBeta = 0.0;         // exposure to the common market factor
    double updatesPerSecond = 1.0;
    double typicalTradeValue = 0.0;  // PLN
    double multiplier = 1.0;         // PLN per quote unit and piece (futures: per index point)
    double sharesOutstanding = 0.0;  // millions; a share's weight in the indices
    std::vector<std::uint32_t> constituents;   // of an index
    std::uint32_t underlying = 0;               // the index of a future
    double openInterest = 0.0;       // futures: the contracts usually open; 0 for others
};

// One instrument's definition and live state. Its moves come from its own
// random stream, so an instrument's path does not depend on the others'
// update order.
class SimInstrument {
public:
    SimInstrument(SimInstrumentDef def, std::uint64_t seed);

    static const TickSizeTable& TicksFor(SimInstrumentKind kind);

    const SimInstrumentDef& Def() const { return m_def; }
    const SimQuote& Quote() const { return m_quote; }
    const TickSizeTable& Ticks() const { return *m_ticks; }
    SimRandom& Random() { return m_random; }

    // The instrument's own deviation (log scale) from its anchor, moved on to
    // `time` from its last move.
    double Deviation() const { return m_walk.Value(); }
    void SetDeviation(double deviation) { m_walk.Set(deviation); }
    void MoveDeviationTo(SimTime time, double volatilityScale);
    double FairPrice() const { return m_fair; }
    void SetFairPrice(double fair) { m_fair = fair; }

    // Before the first update: prices, the previous close, whether today's
    // session has already opened.
    void Start(SimTime time, SimPrice reference, bool opened);
    // A new trading day: the last price becomes the reference, counters reset.
    void BeginSession(SimTime time);
    // The day's session ran before the start: it opened at `open` and ranged
    // from `low` to `high`.
    void ContinueSession(SimPrice open, SimPrice high, SimPrice low);
    // The day as an earlier run of the market left it: the reference, the
    // last price and trade, the day's open, range and totals.
    void Resume(const SimQuote& recorded);

    // Shares and futures: a new best bid and ask around the fair price.
    void Requote(SimTime time);
    void PublishTheoretical() { m_quote.theoretical = Ticks().RoundToGrid(m_fair); }
    void ClearTheoretical() { m_quote.theoretical = 0; }
    // A trade at the best bid or ask.
    void TradeAtTouch(SimTime time);
    // The uncrossing trade of an auction, at the theoretical price.
    void AuctionTrade(SimTime time);
    // Indices: a newly computed value.
    void SetIndexValue(SimTime time, SimPrice value, double turnover);

private:
    std::int64_t DrawVolume(double meanValue) { return DrawVolume(meanValue, m_random); }
    std::int64_t DrawVolume(double meanValue, SimRandom& random) const;
    // The order counts of the best offers and the levels behind them.
    void FillDepth();
    std::uint32_t DrawOrderCount(std::int64_t volume);
    void RecordTrade(SimTime time, SimPrice price, std::int64_t volume);
    // A future's trade opens or closes up to its volume in contracts,
    // drawn back towards the usual open interest.
    void MoveOpenInterest(std::int64_t volume);

    SimInstrumentDef m_def;
    const TickSizeTable* m_ticks;
    SimRandom m_random;
    // The offers' depth draws from its own stream, so the prices and trades
    // follow the same path with it or without it; so does the open interest.
    SimRandom m_depthRandom;
    SimRandom m_interestRandom;
    SimQuote m_quote;
    MeanRevertingWalk m_walk;
    SimTime m_moved{};
    double m_fair = 0.0;
};
