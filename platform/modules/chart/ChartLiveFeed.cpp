/*
 * Queues price changes and trades under one lock and hands the whole queue over at once.
 */
#include "platform/modules/chart/ChartLiveFeed.h"

#include "platform/core/CurrentState.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/core/TradeRecord.h"
#include "platform/threading/SafeAutoLock.h"

#include <utility>

void ChartLiveFeed::OnCurrentState(const Asset&, const CurrentState& changes)
{
    // A price that moved with a trade time came with its trade already.
    const ValueCS* price = changes.Find(dsiPrice);
    if (!price || !price->IsNumber() || changes.Find(dsiTime))
        return;
    SAFE_AUTO_LOCK(m_lock, L"ChartLiveFeed::OnCurrentState");
    m_ticks.push_back(Tick{{}, price->GetNumber(), 0.0});
}

void ChartLiveFeed::OnTrade(const Asset&, const TradeRecord& trade)
{
    SAFE_AUTO_LOCK(m_lock, L"ChartLiveFeed::OnTrade");
    m_ticks.push_back(Tick{trade.time, trade.price, trade.volume, trade.openInterest});
}

std::vector<ChartLiveFeed::Tick> ChartLiveFeed::Take()
{
    SAFE_AUTO_LOCK(m_lock, L"ChartLiveFeed::Take");
    // The exchange leaves an empty queue behind, so each tick is handed out once, and the caller
    // can work through its list without holding up the data thread.
    return std::exchange(m_ticks, {});
}
