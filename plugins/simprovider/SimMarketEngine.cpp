/*
 * Runs the simulated market along its own clock and hands the resulting events to the listeners.
 * Start has to come first: it sets the clock and the session, prices the instruments, fixes the
 * index divisors and fills a heap with each instrument's next update time. AdvanceTo then works
 * through market steps, session changes and instrument updates in time order, while JumpTo crosses
 * a gap in a single move. Prices flow one way, from the market factor and a share's own deviation
 * to the share, from the shares' last prices to the index value, and from there to the futures.
 * Events collect in a batch that goes out when full and at the end of an advance or jump.
 */
#include "plugins/simprovider/SimMarketEngine.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

using namespace std::chrono;

namespace {

// Events handed to the listeners at once; the buffer never grows beyond it.
constexpr std::size_t kBatchCapacity = 1024;
// Applies per update while trading: a share with 3 updates a second makes about 1.2 trades a
// second at a rate scale of 1.
constexpr double kTradeProbability = 0.4;
constexpr double kMarketDailyVolatility = 0.012;
constexpr double kMarketMaxDrift = 0.06;
constexpr SimDuration kMarketStep = seconds{1};
// Later than any time in use, so an empty heap or an instrument without updates loses every
// comparison for the next thing due.
constexpr SimTime kNever = SimTime::max();

double Seconds(SimDuration d)
{
    return duration<double>(d).count();
}

bool IsKind(const SimInstrument& instrument, SimInstrumentKind kind)
{
    return instrument.Def().kind == kind;
}

}   // namespace

SimMarketEngine::SimMarketEngine(const SimInstrumentCatalogue& catalogue, const SimEngineConfig& config)
    : m_config(config),
      m_indexDivisors(catalogue.Size(), 0.0),
      m_marketRandom(SimRandom::Derive(config.seed, 0)),
      m_marketFactor(kMarketDailyVolatility, kMarketMaxDrift)
{
    m_instruments.reserve(catalogue.Size());
    // Stream 0 belongs to the market factor, so the instruments start at 1.
    for (std::size_t i = 0; i < catalogue.Size(); ++i)
        m_instruments.emplace_back(catalogue.At(i), SimRandom::Derive(config.seed, i + 1));
    m_due.reserve(catalogue.Size());
    m_batch.reserve(kBatchCapacity);
}

// The pointer is kept without ownership, so the listener must stay alive until it is removed.
// Callbacks must not add or remove listeners, because the list is being iterated while they run.
void SimMarketEngine::AddListener(ISimMarketListener* listener)
{
    m_listeners.push_back(listener);
}

void SimMarketEngine::RemoveListener(ISimMarketListener* listener)
{
    std::erase(m_listeners, listener);
}

// The demo setting counts every phase as trading, the closed market included.
bool SimMarketEngine::IsTrading() const
{
    return m_config.demoOutsideHours || m_session.phase == SessionPhase::Continuous;
}

void SimMarketEngine::Start(SimTime start)
{
    m_now = start;
    m_session = SessionSchedule::At(start);
    // Starts the market off its centre by a random amount with a standard deviation of 0.012 * 0.5
    // = 0.006, roughly 0.6%.
    m_marketFactor.Set(kMarketDailyVolatility * 0.5 * m_marketRandom.Normal());
    m_nextFactorStep = start + kMarketStep;
    // By the closing auction the day's trading has already taken place, so it counts as opened; a
    // closed market does not.
    const bool opened = IsTrading() || m_session.phase == SessionPhase::ClosingAuction;

    // Shares first: the indices and futures are priced from them.
    for (SimInstrument& share : m_instruments) {
        if (!IsKind(share, SimInstrumentKind::Share))
            continue;
        share.SetDeviation(share.Def().dailyVolatility * share.Random().Normal());
        UpdateFairPrice(share);
        // The reference is the bare base price, while the fair price already holds the deviation
        // and the market factor, so a share usually starts with a change against its previous
        // close.
        share.Start(start, share.Ticks().RoundToGrid(share.Def().basePrice), opened);
    }
    for (std::size_t i = 0; i < m_instruments.size(); ++i) {
        SimInstrument& index = m_instruments[i];
        if (!IsKind(index, SimInstrumentKind::Index))
            continue;
        double capital = 0.0;
        for (std::uint32_t c : index.Def().constituents)
            capital += m_instruments[c].Def().sharesOutstanding * TickSizeTable::ToQuote(m_instruments[c].Quote().reference);
        // The divisor makes the capital at reference prices equal the start value: a capital of
        // 490000 and a start of 2450 give 200. If the shares' last prices later add up to 500000,
        // the index stands at 2500.
        m_indexDivisors[i] = index.Def().basePrice > 0.0 ? capital / index.Def().basePrice : 0.0;
        // Passed as not opened even in mid-session, since UpdateIndex then supplies the first
        // value from the shares' last prices.
        index.Start(start, index.Ticks().RoundToGrid(index.Def().basePrice), false);
        if (opened)
            UpdateIndex(index, start);
    }
    for (SimInstrument& future : m_instruments) {
        if (!IsKind(future, SimInstrumentKind::Future))
            continue;
        UpdateFairPrice(future);
        future.Start(start, future.Ticks().RoundToGrid(future.FairPrice()), opened);
    }
    ScheduleAll(start);
}

// The bars must be in time order, as the first one provides the open. The range also starts from
// that bar, not from 0, which would hold the low at 0.
void SimMarketEngine::ContinueSession(std::uint32_t index, std::span<const PriceBar> before)
{
    if (before.empty())
        return;
    SimPrice high = TickSizeTable::FromQuote(before.front().high);
    SimPrice low = TickSizeTable::FromQuote(before.front().low);
    for (const PriceBar& bar : before) {
        high = std::max(high, TickSizeTable::FromQuote(bar.high));
        low = std::min(low, TickSizeTable::FromQuote(bar.low));
    }
    m_instruments[index].ContinueSession(TickSizeTable::FromQuote(before.front().open), high, low);
}

// Entries match the instruments by position; an empty or missing entry leaves its instrument as it
// was. Call it after Start, because a future's deviation is worked out against the index, which
// needs its divisor.
void SimMarketEngine::ResumeSession(std::span<const std::optional<SimQuote>> recorded)
{
    // Shares first: the indices and futures are priced from them.
    for (SimInstrumentKind kind : {SimInstrumentKind::Share, SimInstrumentKind::Index, SimInstrumentKind::Future}) {
        for (std::uint32_t i = 0; i < m_instruments.size() && i < recorded.size(); ++i) {
            SimInstrument& instrument = m_instruments[i];
            if (!IsKind(instrument, kind) || !recorded[i])
                continue;
            instrument.Resume(*recorded[i]);
            // An index's value follows its shares.
            if (kind == SimInstrumentKind::Index || recorded[i]->last <= 0)
                continue;
            // Sets the deviation so that the fair price equals the recorded last price. Without
            // this the next quote would jump back to the path drawn by Start.
            instrument.SetDeviation(DeviationAt(instrument, recorded[i]->last));
            UpdateFairPrice(instrument);
            Requote(instrument, m_now);
        }
    }
}

void SimMarketEngine::AdvanceTo(SimTime time)
{
    while (true) {
        const SimTime instrumentDue = m_due.empty() ? kNever : m_due.front().first;
        const SimTime systemDue = std::min(m_nextFactorStep, m_session.nextChange);
        // Whatever falls exactly on `time` is still carried out.
        if (std::min(instrumentDue, systemDue) > time)
            break;
        // At equal times the market moves first, then the session, then the
        // instruments in catalogue order.
        if (systemDue <= instrumentDue) {
            m_now = systemDue;
            if (m_nextFactorStep <= m_session.nextChange) {
                // The step has a fixed length, so the factor takes the same steps whether the
                // caller advances ten seconds at once or one at a time.
                m_marketFactor.Step(Seconds(kMarketStep), m_config.volatilityScale, m_marketRandom);
                m_nextFactorStep += kMarketStep;
            } else {
                ChangeSession(m_session.nextChange);
            }
            continue;
        }
        // Moves the earliest entry to the back, where it is given its next time in place and then
        // pushed again, so the heap keeps its size. With std::greater the smallest pair is in
        // front, and equal times fall back to the lower position.
        std::pop_heap(m_due.begin(), m_due.end(), std::greater<>{});
        Due& due = m_due.back();
        m_now = due.first;
        UpdateInstrument(due.second, due.first);
        due.first = NextUpdate(m_instruments[due.second], due.first);
        std::push_heap(m_due.begin(), m_due.end(), std::greater<>{});
    }
    // A `time` before the current one does not turn the clock back.
    m_now = std::max(m_now, time);
    Flush();
    NotifyAdvanced();
}

void SimMarketEngine::JumpTo(SimTime time)
{
    if (time <= m_now)
        return;
    // The whole gap is one step of the factor, so this has to happen while m_now still holds the
    // old time.
    m_marketFactor.Step(Seconds(time - m_now), m_config.volatilityScale, m_marketRandom);
    m_nextFactorStep = time + kMarketStep;
    // Compares just the two ends of the gap. Phases passed on the way cause no events, and a gap
    // of several days begins one new session.
    ChangeSession(time);
    // Relies on the catalogue's order: with the shares first, the indices and futures are computed
    // from prices already moved to `time`.
    for (std::uint32_t i = 0; i < m_instruments.size(); ++i) {
        SimInstrument& instrument = m_instruments[i];
        if (IsKind(instrument, SimInstrumentKind::Index)) {
            if (IsTrading())
                UpdateIndex(instrument, time);
        } else {
            Requote(instrument, time);
        }
        Emit(SimEventKind::Quote, i);
    }
    m_now = time;
    // The old update times may lie before the new clock, so all of them are drawn afresh.
    ScheduleAll(time);
    Flush();
    NotifyAdvanced();
}

void SimMarketEngine::ScheduleAll(SimTime from)
{
    m_due.clear();
    for (std::uint32_t i = 0; i < m_instruments.size(); ++i)
        m_due.emplace_back(NextUpdate(m_instruments[i], from), i);
    std::make_heap(m_due.begin(), m_due.end(), std::greater<>{});
}

SimTime SimMarketEngine::NextUpdate(SimInstrument& instrument, SimTime from)
{
    const double rate = instrument.Def().updatesPerSecond * m_config.rateScale;
    if (rate <= 0.0)
        return kNever;
    // Exponential gaps make the updates arrive at random around the mean rate, in microseconds: 3
    // a second gives a mean of about 333333. The minimum of 1 below ensures that time moves on, so
    // AdvanceTo cannot keep serving one instrument at the same instant.
    const double gap = instrument.Random().Exponential(1e6 / rate);
    return from + SimDuration{std::max<SimDuration::rep>(1, std::llround(gap))};
}

void SimMarketEngine::UpdateInstrument(std::uint32_t index, SimTime time)
{
    SimInstrument& instrument = m_instruments[index];
    if (IsKind(instrument, SimInstrumentKind::Index)) {
        // Outside trading an index stands still; its value at an auction comes from RunAuction.
        if (!IsTrading())
            return;
        UpdateIndex(instrument, time);
        Emit(SimEventKind::Quote, index);
        return;
    }
    // In the auction phases quotes go on without trades; in a closed market nothing moves.
    if (!IsTrading() && m_session.phase == SessionPhase::Closed)
        return;
    // The quote comes first, so that a trade is made at the new best bid or ask.
    Requote(instrument, time);
    if (IsTrading() && instrument.Random().Chance(kTradeProbability)) {
        instrument.TradeAtTouch(time);
        Emit(SimEventKind::Trade, index);
    } else {
        Emit(SimEventKind::Quote, index);
    }
}

void SimMarketEngine::ChangeSession(SimTime time)
{
    const SessionSchedule::State before = m_session;
    m_session = SessionSchedule::At(time);
    if (!m_config.demoOutsideHours) {
        const bool opening = before.phase == SessionPhase::PreOpen && m_session.phase == SessionPhase::Continuous;
        const bool closing = before.phase == SessionPhase::ClosingAuction && m_session.phase == SessionPhase::Closed;
        // The auction has to precede BeginSessions: a closing trade belongs to the old day, and
        // its price is the one that becomes the next reference. m_session is already replaced, so
        // the auction's events carry the new phase.
        if (opening || closing)
            RunAuction(time);
    }
    if (m_session.day != before.day)
        BeginSessions(time);
    if (m_session.phase != before.phase)
        Push(SimEvent{.kind = SimEventKind::Phase, .phase = m_session.phase, .instrument = 0, .quote = {}});
}

void SimMarketEngine::RunAuction(SimTime time)
{
    // Shares first, then the futures and indices priced from them.
    for (SimInstrumentKind kind : {SimInstrumentKind::Share, SimInstrumentKind::Future, SimInstrumentKind::Index}) {
        for (std::uint32_t i = 0; i < m_instruments.size(); ++i) {
            SimInstrument& instrument = m_instruments[i];
            if (!IsKind(instrument, kind))
                continue;
            if (kind == SimInstrumentKind::Index) {
                UpdateIndex(instrument, time);
                Emit(SimEventKind::Quote, i);
                continue;
            }
            // The futures can go before the indices because their fair price is computed straight
            // from the shares' last prices, not from the published index value.
            instrument.MoveDeviationTo(time, m_config.volatilityScale);
            UpdateFairPrice(instrument);
            instrument.AuctionTrade(time);
            instrument.Requote(time);
            Emit(SimEventKind::AuctionTrade, i);
        }
    }
}

void SimMarketEngine::BeginSessions(SimTime time)
{
    for (std::uint32_t i = 0; i < m_instruments.size(); ++i) {
        m_instruments[i].BeginSession(time);
        Emit(SimEventKind::NewSession, i);
    }
}

void SimMarketEngine::Requote(SimInstrument& instrument, SimTime time)
{
    instrument.MoveDeviationTo(time, m_config.volatilityScale);
    UpdateFairPrice(instrument);
    instrument.Requote(time);
    // Auction phases show the price at which the book would cross now.
    if (IsTrading())
        instrument.ClearTheoretical();
    else
        instrument.PublishTheoretical();
}

void SimMarketEngine::UpdateFairPrice(SimInstrument& instrument)
{
    const SimInstrumentDef& def = instrument.Def();
    switch (def.kind) {
    case SimInstrumentKind::Share:
        instrument.SetFairPrice(def.basePrice * std::exp(instrument.Deviation() + def.marketBeta * m_marketFactor.Value()));
        break;
    case SimInstrumentKind::Future:
        instrument.SetFairPrice(IndexRawValue(m_instruments[def.underlying]) * std::exp(instrument.Deviation()));
        break;
    case SimInstrumentKind::Index:
        break;
    }
}

double SimMarketEngine::DeviationAt(const SimInstrument& instrument, SimPrice price) const
{
    const SimInstrumentDef& def = instrument.Def();
    const double value = TickSizeTable::ToQuote(price);
    switch (def.kind) {
    case SimInstrumentKind::Share:
        if (def.basePrice > 0.0)
            return std::log(value / def.basePrice) - def.marketBeta * m_marketFactor.Value();
        break;
    case SimInstrumentKind::Future:
        if (const double index = IndexRawValue(m_instruments[def.underlying]); index > 0.0)
            return std::log(value / index);
        break;
    case SimInstrumentKind::Index:
        break;
    }
    return instrument.Deviation();
}

double SimMarketEngine::IndexRawValue(const SimInstrument& index) const
{
    // The position is found by pointer arithmetic, so `index` must refer to an element of
    // m_instruments, never to a copy.
    const double divisor = m_indexDivisors[static_cast<std::size_t>(&index - m_instruments.data())];
    // Without a divisor, as before Start or with no constituents, the index stays at its start
    // value.
    if (divisor <= 0.0)
        return index.Def().basePrice;
    double capital = 0.0;
    for (std::uint32_t c : index.Def().constituents)
        capital += m_instruments[c].Def().sharesOutstanding * TickSizeTable::ToQuote(m_instruments[c].Quote().last);
    return capital / divisor;
}

void SimMarketEngine::UpdateIndex(SimInstrument& index, SimTime time)
{
    // Summed anew from the constituents' totals for the day, so repeated updates do not count a
    // trade twice.
    double turnover = 0.0;
    for (std::uint32_t c : index.Def().constituents)
        turnover += m_instruments[c].Quote().turnover;
    index.SetIndexValue(time, index.Ticks().RoundToGrid(IndexRawValue(index)), turnover);
}

// Takes the quote as it stands, so call it after the instrument has been changed.
void SimMarketEngine::Emit(SimEventKind kind, std::uint32_t index)
{
    Push(SimEvent{kind, m_session.phase, index, m_instruments[index].Quote()});
}

void SimMarketEngine::Push(const SimEvent& event)
{
    m_batch.push_back(event);
    ++m_eventCount;
    // A full batch goes out in the middle of an advance, so listeners can receive several batches
    // before one OnMarketAdvanced.
    if (m_batch.size() == kBatchCapacity)
        Flush();
}

void SimMarketEngine::Flush()
{
    if (m_batch.empty())
        return;
    for (ISimMarketListener* listener : m_listeners)
        listener->OnMarketEvents(m_batch);
    // Clearing keeps the reserved memory, so filling the next batch needs no allocation.
    m_batch.clear();
}

// Called after Flush, so listeners have the events up to m_now before they hear that it is
// reached. It is sent even if nothing happened.
void SimMarketEngine::NotifyAdvanced()
{
    for (ISimMarketListener* listener : m_listeners)
        listener->OnMarketAdvanced(m_now);
}
