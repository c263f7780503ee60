/*
 * Gathers quote changes and trades into one batch under a lock, and Take hands the batch over
 * whole. The index holds positions in the batch's state list, so the two must change together.
 */
#include "platform/modules/grids/GridLiveFeed.h"

#include "platform/threading/SafeAutoLock.h"

#include <utility>

void GridLiveFeed::SetTradesKept(std::size_t count)
{
    SAFE_AUTO_LOCK(m_lock, L"GridLiveFeed::SetTradesKept");
    m_tradesKept = count;
    while (m_batch.trades.size() > m_tradesKept)
        m_batch.trades.pop_front();
}

void GridLiveFeed::OnCurrentState(const Asset& asset, const CurrentState& changes)
{
    SAFE_AUTO_LOCK(m_lock, L"GridLiveFeed::OnCurrentState");
    // The size before the push is the new entry's position: 0 for the first instrument.
    const auto [entry, added] = m_stateIndex.try_emplace(asset, m_batch.states.size());
    if (added)
        m_batch.states.push_back({asset, changes});
    else
        m_batch.states[entry->second].changes.Merge(changes);
}

void GridLiveFeed::OnTrade(const Asset& asset, const TradeRecord& trade)
{
    SAFE_AUTO_LOCK(m_lock, L"GridLiveFeed::OnTrade");
    // Without this, a limit of 0 would reach pop_front on an empty deque.
    if (m_tradesKept == 0)
        return;
    if (m_batch.trades.size() >= m_tradesKept)
        m_batch.trades.pop_front();
    m_batch.trades.push_back({asset, trade});
}

GridLiveFeed::Batch GridLiveFeed::Take()
{
    SAFE_AUTO_LOCK(m_lock, L"GridLiveFeed::Take");
    // Old positions would point into the emptied list.
    m_stateIndex.clear();
    return std::exchange(m_batch, {});
}
