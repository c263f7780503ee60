#include "platform/modules/grids/GridLiveFeed.h"

#include "platform/threading/SafeAutoLock.h"

#include <utility>

void GridLiveFeed::OnCurrentState(const Asset& asset, const CurrentState& changes)
{
    SAFE_AUTO_LOCK(m_lock, L"GridLiveFeed::OnCurrentState");
    m_batch.states.push_back({asset, changes});
}

void GridLiveFeed::OnTrade(const Asset& asset, const TradeRecord& trade)
{
    SAFE_AUTO_LOCK(m_lock, L"GridLiveFeed::OnTrade");
    m_batch.trades.push_back({asset, trade});
}

GridLiveFeed::Batch GridLiveFeed::Take()
{
    SAFE_AUTO_LOCK(m_lock, L"GridLiveFeed::Take");
    return std::exchange(m_batch, {});
}
