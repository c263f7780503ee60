/*
 * Turns the engine's events into per-receiver differences. Register only queues a subscription
 * marked initial; OnMarketEvents keeps m_quotes and m_phase current but passes such a subscription
 * by, and OnMarketAdvanced then sends it the whole state. After that each delivery is compared
 * with what the subscription was last sent, so a receiver sees no trade before its first full
 * state. m_lock guards all of this, the shared m_changes included, and stays held during the
 * callbacks.
 */
#include "plugins/simprovider/SimQuoteFeed.h"

#include "plugins/simprovider/SimMarketEngine.h"
#include "plugins/simprovider/SimSeries.h"
#include "platform/core/IQuotesReceiver.h"
#include "platform/core/TradeRecord.h"
#include "platform/threading/SafeAutoLock.h"

#include <algorithm>

SimQuoteFeed::SimQuoteFeed(const SimInstrumentCatalogue& catalogue, const SimMarketEngine& engine, bool demo)
    : m_catalogue(catalogue),
      m_demo(demo),
      m_subscriptions(engine.InstrumentCount()),
      m_phase(SimSeries::PhaseText(engine.Phase(), demo))
{
    m_quotes.reserve(engine.InstrumentCount());
    // The index here must be the one m_catalogue.Find returns, so the engine and the catalogue
    // have to number the instruments alike.
    for (std::size_t i = 0; i < engine.InstrumentCount(); ++i)
        m_quotes.push_back(engine.Instrument(i).Quote());
}

bool SimQuoteFeed::Register(IDataReceiver* receiver, const Asset& asset)
{
    auto* quotesReceiver = dynamic_cast<IQuotesReceiver*>(receiver);
    const auto instrument = m_catalogue.Find(asset.GetShortName());
    if (!quotesReceiver || !instrument)
        return false;
    SAFE_AUTO_LOCK(m_lock, L"SimQuoteFeed::Register");
    std::vector<Subscription>& list = m_subscriptions[*instrument];
    if (std::ranges::any_of(list, [&](const Subscription& s) { return s.key == receiver; }))
        return true;
    // The empty sent values are not compared with anything, because Deliver passes null for them
    // while initial is true.
    list.push_back(Subscription{receiver, quotesReceiver, asset, {}, {}, true});
    ++m_pendingInitial;
    return true;
}

void SimQuoteFeed::Unregister(IDataReceiver* receiver, const Asset& asset)
{
    const auto instrument = m_catalogue.Find(asset.GetShortName());
    SAFE_AUTO_LOCK(m_lock, L"SimQuoteFeed::Unregister");
    // With an asset the catalogue does not know, the receiver is removed from the lists of all
    // instruments; a known one touches its own list only.
    for (std::size_t i = 0; i < m_subscriptions.size(); ++i) {
        if (instrument && *instrument != i)
            continue;
        std::erase_if(m_subscriptions[i], [&](const Subscription& s) {
            // A subscription dropped before its first delivery must leave the count too, or
            // OnMarketAdvanced would go on scanning every list at each step.
            if (s.key == receiver && s.initial)
                --m_pendingInitial;
            return s.key == receiver;
        });
    }
}

bool SimQuoteFeed::GetCurrentState(const Asset& asset, CurrentState& state) const
{
    const auto instrument = m_catalogue.Find(asset.GetShortName());
    if (!instrument)
        return false;
    SAFE_AUTO_LOCK(m_lock, L"SimQuoteFeed::GetCurrentState");
    SimSeries::FillChanges(m_quotes[*instrument], nullptr, m_phase, nullptr, state);
    return true;
}

void SimQuoteFeed::OnMarketEvents(std::span<const SimEvent> events)
{
    SAFE_AUTO_LOCK(m_lock, L"SimQuoteFeed::OnMarketEvents");
    for (const SimEvent& event : events) {
        if (event.kind == SimEventKind::Phase) {
            m_phase = SimSeries::PhaseText(event.phase, m_demo);
            // The quotes have already been sent, so only the phase text can differ; in demo mode
            // two phases can share one text, and then Deliver sends nothing.
            for (std::size_t i = 0; i < m_subscriptions.size(); ++i)
                for (Subscription& subscription : m_subscriptions[i])
                    if (!subscription.initial)
                        Deliver(subscription, m_quotes[i]);
            continue;
        }
        // Stored whether or not anyone is served now, so a waiting subscription finds the latest
        // quote in its first state.
        m_quotes[event.instrument] = event.quote;
        for (Subscription& subscription : m_subscriptions[event.instrument])
            if (!subscription.initial)
                DeliverEvent(subscription, event);
    }
}

void SimQuoteFeed::OnMarketAdvanced(SimTime)
{
    SAFE_AUTO_LOCK(m_lock, L"SimQuoteFeed::OnMarketAdvanced");
    if (m_pendingInitial == 0)
        return;
    for (std::size_t i = 0; i < m_subscriptions.size(); ++i) {
        for (Subscription& subscription : m_subscriptions[i]) {
            if (subscription.initial) {
                Deliver(subscription, m_quotes[i]);
                --m_pendingInitial;
            }
        }
    }
}

void SimQuoteFeed::Deliver(Subscription& subscription, const SimQuote& quote)
{
    m_changes.Clear();
    SimSeries::FillChanges(quote, subscription.initial ? nullptr : &subscription.sent, m_phase,
                           subscription.initial ? nullptr : &subscription.sentPhase, m_changes);
    // Recorded after the comparison; clearing initial any earlier would make FillChanges compare
    // with the empty sent quote.
    subscription.sent = quote;
    subscription.sentPhase = m_phase;
    subscription.initial = false;
    if (!m_changes.IsEmpty())
        subscription.receiver->OnCurrentState(subscription.asset, m_changes);
}

// The session or trade callback runs first, then Deliver sends the values the same event changed,
// so a receiver hears of a trade before its new price.
void SimQuoteFeed::DeliverEvent(Subscription& subscription, const SimEvent& event)
{
    const SimQuote& quote = event.quote;
    switch (event.kind) {
    case SimEventKind::NewSession:
        subscription.receiver->OnSessionChange(subscription.asset, SimSeries::MarketTime(quote.time));
        break;
    case SimEventKind::Trade:
    case SimEventKind::AuctionTrade:
        subscription.receiver->OnTrade(subscription.asset,
                                       TradeRecord{SimSeries::MarketTime(quote.tradeTime), TickSizeTable::ToQuote(quote.last),
                                                   static_cast<double>(quote.lastVolume), quote.trades,
                                                   static_cast<double>(quote.openInterest)});
        break;
    case SimEventKind::Quote:
    case SimEventKind::Phase:
        break;
    }
    Deliver(subscription, quote);
}
