#pragma once
#include "plugins/simprovider/ISimMarketListener.h"
#include "plugins/simprovider/SimInstrumentCatalogue.h"
#include "platform/core/Asset.h"
#include "platform/core/CurrentState.h"
#include "platform/threading/SafeCriticalSection.h"

#include <string>
#include <vector>

class IDataReceiver;
class IQuotesReceiver;
class SimMarketEngine;

// The quotes feed: hands each instrument's changed values and trades to the
// IQuotesReceiver objects registered for it, on the engine's thread. One lock
// hold per batch of events; unregistering waits for a batch in progress, so
// no callback runs after it returns. It keeps the latest quote of every
// instrument for the application's current-state requests.
class SimQuoteFeed : public ISimMarketListener {
public:
    // Takes the engine's current state; attach it before the engine runs.
    SimQuoteFeed(const SimInstrumentCatalogue& catalogue, const SimMarketEngine& engine, bool demo);

    // False for a receiver that is not an IQuotesReceiver or an unknown
    // instrument. The whole state reaches the receiver at the engine's next
    // step. Registering a receiver again for the same instrument is ignored.
    bool Register(IDataReceiver* receiver, const Asset& asset);
    void Unregister(IDataReceiver* receiver, const Asset& asset);
    bool GetCurrentState(const Asset& asset, CurrentState& state) const;

    void OnMarketEvents(std::span<const SimEvent> events) override;
    void OnMarketAdvanced(SimTime now) override;

private:
    struct Subscription {
        IDataReceiver* key;
        IQuotesReceiver* receiver;
        Asset asset;
        SimQuote sent;
        std::wstring sentPhase;
        bool initial = true;   // nothing sent yet
    };

    void Deliver(Subscription& subscription, const SimQuote& quote);
    void DeliverEvent(Subscription& subscription, const SimEvent& event);

    const SimInstrumentCatalogue& m_catalogue;
    const bool m_demo;
    mutable SafeCriticalSection m_lock{L"SimQuoteFeed::Subscriptions"};
    std::vector<SimQuote> m_quotes;                          // latest, per instrument
    std::vector<std::vector<Subscription>> m_subscriptions;  // per instrument
    std::wstring m_phase;
    std::size_t m_pendingInitial = 0;
    CurrentState m_changes;   // reused for every delivery
};
