#pragma once
#include "plugins/simprovider/ISimMarketListener.h"
#include "platform/core/SessionStatistics.h"
#include "platform/threading/SafeCriticalSection.h"

#include <optional>
#include <vector>

class IStatisticsSessionReceiver;
class SimInstrumentCatalogue;
class SimMarketEngine;

// The session statistics feed: the shares' trades so far, ranked and summed,
// handed to the registered receivers on the engine's thread at most once per
// interval of market time and only when something traded. A new session
// empties the statistics and is announced once. Unregistering waits for a
// delivery in progress, so no callback runs after it returns.
class SimStatisticsFeed : public ISimMarketListener {
public:
    static constexpr std::size_t kListLength = 10;

    SimStatisticsFeed(const SimInstrumentCatalogue& catalogue, const SimMarketEngine& engine,
                      SimDuration interval = std::chrono::seconds(1));

    // A receiver gets the current statistics at the engine's next step.
    bool Register(IStatisticsSessionReceiver* receiver);
    void Unregister(IStatisticsSessionReceiver* receiver);

    void OnMarketEvents(std::span<const SimEvent> events) override;
    void OnMarketAdvanced(SimTime now) override;

    // The statistics of the quotes as they stand.
    SessionStatistics Snapshot() const;

private:
    struct Share {
        std::wstring name;
        SimQuote quote;
    };

    const SimDuration m_interval;
    std::vector<std::optional<std::size_t>> m_shareOf;   // per instrument: index in m_shares
    std::vector<Share> m_shares;                         // engine thread only
    mutable SafeCriticalSection m_lock{L"SimStatisticsFeed::Receivers"};
    std::vector<IStatisticsSessionReceiver*> m_receivers;   // guarded by m_lock
    bool m_changed = true;           // guarded by m_lock
    bool m_sessionChanged = false;   // engine thread only
    std::optional<SimTime> m_lastSent;
};
