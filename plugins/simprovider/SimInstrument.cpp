/*
 * Holds the live state of one instrument and changes it step by step: the walk moves on, offers
 * are drawn around the fair price, and trades update the day's figures in the quote. Start sets up
 * the first state, Resume or ContinueSession can lay earlier figures over it, and BeginSession
 * turns the last price into the new reference. A price of 0 means none yet, which the open and low
 * updates depend on. Depth and open interest draw from generators of their own, so they do not
 * disturb the draws for prices and trades.
 */
#include "plugins/simprovider/SimInstrument.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr std::uint64_t kDepthStream = 0x6465707468;   // "depth"
constexpr std::uint64_t kInterestStream = 0x6c6f70;     // "lop"
// How far the open interest wanders from the usual before it is drawn back
// in earnest (log scale).
constexpr double kInterestReach = 0.15;

}   // namespace

const TickSizeTable& SimInstrument::TicksFor(SimInstrumentKind kind)
{
    switch (kind) {
    case SimInstrumentKind::Index:
        return TickSizeTable::IndexPoints();
    case SimInstrumentKind::Future:
        return TickSizeTable::IndexFutures();
    case SimInstrumentKind::Share:
        break;
    }
    return TickSizeTable::Shares();
}

// Later initializers read m_def, so it must be declared before the members they set.
SimInstrument::SimInstrument(SimInstrumentDef def, std::uint64_t seed)
    : m_def(std::move(def)),
      m_ticks(&TicksFor(m_def.kind)),
      m_random(seed),
      m_depthRandom(SimRandom::Derive(seed, kDepthStream)),
      m_interestRandom(SimRandom::Derive(seed, kInterestStream)),
      m_walk(m_def.dailyVolatility, m_def.maxDrift),
      m_fair(m_def.basePrice)
{
}

void SimInstrument::MoveDeviationTo(SimTime time, double volatilityScale)
{
    // The walk is stepped by the seconds since the last move, so uneven update intervals are
    // accounted for.
    m_walk.Step(std::chrono::duration<double>(time - m_moved).count(), volatilityScale, m_random);
    m_moved = time;
}

void SimInstrument::Start(SimTime time, SimPrice reference, bool opened)
{
    m_quote = SimQuote{};
    m_quote.time = time;
    m_moved = time;
    m_quote.reference = reference;
    m_quote.last = reference;
    m_quote.openInterest = std::llround(m_def.openInterest);
    if (m_def.kind != SimInstrumentKind::Index)
        Requote(time);
    // Without an opening, open, high and low stay 0 and the first trade or index value sets them.
    if (opened) {
        const SimPrice price = m_def.kind == SimInstrumentKind::Index ? reference : Ticks().RoundToGrid(m_fair);
        m_quote.last = m_quote.open = m_quote.high = m_quote.low = std::max(price, Ticks().MinimumPrice());
    }
}

void SimInstrument::BeginSession(SimTime time)
{
    const SimPrice close = m_quote.last;
    // The offers stand over the night.
    m_quote = SimQuote{.time = time, .last = close, .reference = close, .bid = m_quote.bid, .ask = m_quote.ask,
                       .bidVolume = m_quote.bidVolume, .askVolume = m_quote.askVolume,
                       .bidOrders = m_quote.bidOrders, .askOrders = m_quote.askOrders,
                       .deeperBids = m_quote.deeperBids, .deeperAsks = m_quote.deeperAsks,
                       .openInterest = m_quote.openInterest};
}

void SimInstrument::Requote(SimTime time)
{
    const TickSizeTable& ticks = Ticks();
    SimPrice bid = std::max(ticks.FloorToGrid(static_cast<SimPrice>(m_fair * TickSizeTable::kUnitsPerQuote)),
                            ticks.MinimumPrice());
    SimPrice ask = bid + ticks.TickUp(bid);
    // Now and then the spread opens by a tick or two on either side.
    for (int extra = 0; extra < 2 && m_random.Chance(0.3); ++extra) {
        if (m_random.Chance(0.5) && bid > ticks.MinimumPrice())
            bid -= ticks.TickDown(bid);
        else
            ask += ticks.TickUp(ask);
    }
    m_quote.time = time;
    m_quote.bid = bid;
    m_quote.ask = ask;
    m_quote.bidVolume = DrawVolume(m_def.typicalTradeValue * 2.0);
    m_quote.askVolume = DrawVolume(m_def.typicalTradeValue * 2.0);
    // Must come last, as the depth is built outwards from the bid, ask and volumes just set.
    FillDepth();
}

std::uint32_t SimInstrument::DrawOrderCount(std::int64_t volume)
{
    // Several orders make up a level, never more than its pieces.
    constexpr std::uint32_t kMostOrders = 12;
    const auto most = static_cast<std::uint32_t>(std::min<std::int64_t>(volume, kMostOrders));
    return 1 + m_depthRandom.Below(std::max<std::uint32_t>(1, most));
}

void SimInstrument::FillDepth()
{
    const TickSizeTable& ticks = Ticks();
    m_quote.bidOrders = DrawOrderCount(m_quote.bidVolume);
    m_quote.askOrders = DrawOrderCount(m_quote.askVolume);
    SimPrice bid = m_quote.bid;
    SimPrice ask = m_quote.ask;
    for (int level = 0; level < SimQuote::kDeeperLevels; ++level) {
        // Now and then a price level stays empty.
        const int bidSteps = m_depthRandom.Chance(0.2) ? 2 : 1;
        const int askSteps = m_depthRandom.Chance(0.2) ? 2 : 1;
        for (int step = 0; step < bidSteps && bid > 0; ++step)
            bid = bid > ticks.MinimumPrice() ? bid - ticks.TickDown(bid) : 0;
        for (int step = 0; step < askSteps; ++step)
            ask += ticks.TickUp(ask);
        // The book grows deeper away from the touch.
        const double mean = m_def.typicalTradeValue * (2.0 + level);
        SimOfferLevel& buy = m_quote.deeperBids[level];
        buy = bid > 0 ? SimOfferLevel{bid, DrawVolume(mean, m_depthRandom), 0} : SimOfferLevel{};
        if (buy.price > 0)
            buy.orders = DrawOrderCount(buy.volume);
        SimOfferLevel& sell = m_quote.deeperAsks[level];
        sell = {ask, DrawVolume(mean, m_depthRandom), 0};
        sell.orders = DrawOrderCount(sell.volume);
    }
}

void SimInstrument::TradeAtTouch(SimTime time)
{
    const bool buyerInitiated = m_random.Chance(0.5);
    // A buyer takes the ask and a seller hits the bid, so offers must have been drawn before.
    RecordTrade(time, buyerInitiated ? m_quote.ask : m_quote.bid, DrawVolume(m_def.typicalTradeValue));
}

void SimInstrument::AuctionTrade(SimTime time)
{
    PublishTheoretical();
    RecordTrade(time, std::max(m_quote.theoretical, Ticks().MinimumPrice()),
                DrawVolume(m_def.typicalTradeValue * 20.0));
    // Back to none, since the auction is over once its trade is recorded.
    m_quote.theoretical = 0;
}

void SimInstrument::ContinueSession(SimPrice open, SimPrice high, SimPrice low)
{
    m_quote.open = open;
    m_quote.high = std::max(m_quote.high, high);
    // A plain minimum would keep the 0 that stands for no low yet.
    m_quote.low = m_quote.low == 0 ? low : std::min(m_quote.low, low);
}

// Takes over the day's figures but leaves the offers, their volumes and the quote's time as they
// are.
void SimInstrument::Resume(const SimQuote& recorded)
{
    m_quote.reference = recorded.reference;
    m_quote.last = recorded.last;
    m_quote.tradeTime = recorded.tradeTime;
    m_quote.lastVolume = recorded.lastVolume;
    m_quote.open = recorded.open;
    m_quote.high = recorded.high;
    m_quote.low = recorded.low;
    m_quote.volume = recorded.volume;
    m_quote.trades = recorded.trades;
    m_quote.turnover = recorded.turnover;
    m_quote.openInterest = recorded.openInterest;
}

void SimInstrument::SetIndexValue(SimTime time, SimPrice value, double turnover)
{
    m_quote.time = time;
    m_quote.last = value;
    m_quote.open = m_quote.open == 0 ? value : m_quote.open;
    m_quote.high = std::max(m_quote.high, value);
    m_quote.low = m_quote.low == 0 ? value : std::min(m_quote.low, value);
    // Replaced, not added to: the caller passes the total so far, unlike RecordTrade, which sums
    // up single trades.
    m_quote.turnover = turnover;
}

std::int64_t SimInstrument::DrawVolume(double meanValue, SimRandom& random) const
{
    // Log-normal trade values with the given mean, in whole pieces.
    constexpr double kSpread = 0.9;
    // Subtracting half the squared spread makes the average come out at meanValue. For a mean of
    // 10000 and a draw of 0 the value is about 6670, which at a price of 50 and multiplier 1 is
    // 133 pieces.
    const double value = meanValue * std::exp(kSpread * random.Normal() - 0.5 * kSpread * kSpread);
    const double pieceValue = std::max(m_fair, TickSizeTable::ToQuote(Ticks().MinimumPrice())) * m_def.multiplier;
    // At least one piece, so a small value on an expensive instrument still makes a trade.
    return std::max<std::int64_t>(1, std::llround(value / pieceValue));
}

void SimInstrument::RecordTrade(SimTime time, SimPrice price, std::int64_t volume)
{
    m_quote.time = time;
    m_quote.tradeTime = time;
    m_quote.last = price;
    m_quote.open = m_quote.open == 0 ? price : m_quote.open;
    m_quote.high = std::max(m_quote.high, price);
    m_quote.low = m_quote.low == 0 ? price : std::min(m_quote.low, price);
    m_quote.lastVolume = volume;
    m_quote.volume += volume;
    m_quote.trades += 1;
    // Two pieces at 2400 with multiplier 20 add 96000.
    m_quote.turnover += static_cast<double>(volume) * TickSizeTable::ToQuote(price) * m_def.multiplier;
    MoveOpenInterest(volume);
}

void SimInstrument::MoveOpenInterest(std::int64_t volume)
{
    if (m_def.openInterest <= 0.0)
        return;
    // Each side opens a position or closes one; above the usual level
    // closing wins more often, below it opening.
    const double away = std::log(std::max<double>(1.0, static_cast<double>(m_quote.openInterest)) / m_def.openInterest);
    // At the usual level the chance of opening is 0.5; a log distance of 0.06 above lowers it to
    // 0.3, and from 0.12 on it stays at 0.1. The limits keep both directions possible.
    const double opens = std::clamp(0.5 - 0.5 * away / kInterestReach, 0.1, 0.9);
    const auto changed = std::llround(static_cast<double>(volume) * m_interestRandom.Uniform());
    // The change is a random part of the trade's volume, and the result is held at 0 or more.
    m_quote.openInterest = std::max<std::int64_t>(0, m_quote.openInterest + (m_interestRandom.Chance(opens) ? changed : -changed));
}
