/*
 * Keeps the latest quote of every share and passes ranked statistics to the receivers.
 * OnMarketEvents only stores quotes and raises flags; OnMarketAdvanced, called as market time
 * moves, acts on them, announcing a new session first and then sending a Snapshot if one is due.
 * The quotes belong to the engine's thread and are used without a lock, while m_lock guards the
 * receivers and the sending state that Register also touches.
 */
#include "plugins/simprovider/SimStatisticsFeed.h"

#include "plugins/simprovider/SimInstrumentCatalogue.h"
#include "plugins/simprovider/SimMarketEngine.h"
#include "platform/core/IStatisticsSessionReceiver.h"
#include "platform/threading/SafeAutoLock.h"

#include <algorithm>

SimStatisticsFeed::SimStatisticsFeed(const SimInstrumentCatalogue& catalogue, const SimMarketEngine& engine,
                                     SimDuration interval)
    : m_interval(interval), m_shareOf(engine.InstrumentCount())
{
    // Catalogue and engine must list the instruments in the same order, as one index reads both.
    // Other kinds keep an empty entry in m_shareOf, which makes their events drop out later.
    for (std::size_t i = 0; i < engine.InstrumentCount() && i < catalogue.Size(); ++i) {
        if (catalogue.At(i).kind != SimInstrumentKind::Share)
            continue;
        m_shareOf[i] = m_shares.size();
        m_shares.push_back(Share{catalogue.At(i).ticker, engine.Instrument(i).Quote()});
    }
}

bool SimStatisticsFeed::Register(IStatisticsSessionReceiver* receiver)
{
    if (!receiver)
        return false;
    SAFE_AUTO_LOCK(m_lock, L"SimStatisticsFeed::Register");
    // Registering twice adds no second entry, but it still clears the last sending time, so the
    // next step sends to all receivers without waiting out the interval.
    if (std::ranges::find(m_receivers, receiver) == m_receivers.end())
        m_receivers.push_back(receiver);
    m_changed = true;
    m_lastSent.reset();
    return true;
}

void SimStatisticsFeed::Unregister(IStatisticsSessionReceiver* receiver)
{
    SAFE_AUTO_LOCK(m_lock, L"SimStatisticsFeed::Unregister");
    std::erase(m_receivers, receiver);
}

void SimStatisticsFeed::OnMarketEvents(std::span<const SimEvent> events)
{
    bool traded = false;
    for (const SimEvent& event : events) {
        if (event.instrument >= m_shareOf.size() || !m_shareOf[event.instrument])
            continue;
        Share& share = m_shares[*m_shareOf[event.instrument]];
        // Each event carries a whole quote, so the last one in the batch stands.
        share.quote = event.quote;
        // The engine announces a new session once per instrument.
        m_sessionChanged = m_sessionChanged || event.kind == SimEventKind::NewSession;
        traded = traded || event.kind == SimEventKind::Trade || event.kind == SimEventKind::AuctionTrade;
    }
    if (traded) {
        SAFE_AUTO_LOCK(m_lock, L"SimStatisticsFeed::OnMarketEvents");
        m_changed = true;
    }
}

void SimStatisticsFeed::OnMarketAdvanced(SimTime now)
{
    SAFE_AUTO_LOCK(m_lock, L"SimStatisticsFeed::OnMarketAdvanced");
    // The lock is held through the callbacks, which is what makes Unregister wait. A receiver must
    // not register or unregister from inside one, because the loops walk m_receivers directly.
    if (m_sessionChanged) {
        m_sessionChanged = false;
        for (IStatisticsSessionReceiver* receiver : m_receivers)
            receiver->OnSessionChange();
        m_changed = true;
    }
    // A change that comes too early is kept, not lost: with a one-second interval, a trade 0.4 s
    // after a sending leaves m_changed set, a step at 0.9 s sends nothing, and the step at 1.0 s
    // delivers it.
    if (m_receivers.empty() || !m_changed || (m_lastSent && now - *m_lastSent < m_interval))
        return;
    const SessionStatistics statistics = Snapshot();
    for (IStatisticsSessionReceiver* receiver : m_receivers)
        receiver->SetNewStatistics(statistics);
    m_changed = false;
    m_lastSent = now;
}

// Reads m_shares without the lock, so it belongs on the engine's thread once the market runs.
SessionStatistics SimStatisticsFeed::Snapshot() const
{
    std::vector<AssetStatistics> assets;
    assets.reserve(m_shares.size());
    for (const Share& share : m_shares) {
        // Only what traded this session counts.
        if (share.quote.trades == 0)
            continue;
        AssetStatistics asset;
        asset.AssetName = share.name;
        asset.change = share.quote.ChangePercent();
        asset.turnover = share.quote.turnover;
        asset.volume = static_cast<double>(share.quote.volume);
        asset.transactions = share.quote.trades;
        asset.price = TickSizeTable::ToQuote(share.quote.last);
        assets.push_back(std::move(asset));
    }
    return SessionStatistics::FromAssets(assets, kListLength);
}
