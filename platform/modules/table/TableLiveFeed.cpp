/*
 * Merges incoming changes per instrument under one lock, and hands the whole map over by swapping
 * in an empty one.
 */
#include "platform/modules/table/TableLiveFeed.h"

#include "platform/threading/SafeAutoLock.h"

#include <utility>

void TableLiveFeed::OnCurrentState(const Asset& asset, const CurrentState& changes)
{
    SAFE_AUTO_LOCK(m_lock, L"TableLiveFeed::OnCurrentState");
    m_changes[asset].Merge(changes);
}

TableLiveFeed::Changes TableLiveFeed::Take()
{
    SAFE_AUTO_LOCK(m_lock, L"TableLiveFeed::Take");
    return std::exchange(m_changes, {});
}
