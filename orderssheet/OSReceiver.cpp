/*
 * Keeps one instrument's sell and buy orders as provider callbacks change them, and hands copies
 * to the thread that rebuilds the sheet. Each book callback picks a side with SideOf, changes that
 * side and sets m_modified. The polling methods read the flags, and CopyAndResetDataState then
 * takes the orders and clears the flags in one hold. OnSetCountItems starts a new book, whose load
 * counts as complete once the announced number of items has arrived. Books, counters and flags are
 * shared between threads under m_lock.
 */
#include "orderssheet/OSReceiver.h"

#include "platform/core/CurrentState.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/core/DataSheetItemBase.h"
#include "platform/threading/SafeAutoLock.h"

#include <cstdlib>

namespace {

// The page item's id read as the C library reads a decimal number.
long PageNumber(const DataSheetItemBase& item)
{
    return std::strtol(item.OrderIdRef().c_str(), nullptr, 10);
}

}   // namespace

OSReceiver::OSReceiver() = default;

OSReceiver::~OSReceiver()
{
    // A callback still in progress ends before the books go.
    SAFE_AUTO_LOCK(m_lock, L"OSReceiver::~OSReceiver");
}

// A new count starts a new book: with 3 announced, the third OnSetNewItem completes it, while 0 is
// complete at once. m_allDeleted is raised only when there were orders to drop.
void OSReceiver::OnSetCountItems(int count)
{
    SAFE_AUTO_LOCK(m_lock, L"OSReceiver::OnSetCountItems");
    m_complete = count == 0;
    m_modified = true;
    m_expected = count;
    m_received = 0;
    if (!m_sell.Empty() || !m_buy.Empty())
        m_allDeleted = true;
    m_sell.Clear();
    m_buy.Clear();
}

void OSReceiver::OnSetNewItem(const DataSheetItemBase* item)
{
    if (!item)
        return;
    SAFE_AUTO_LOCK(m_lock, L"OSReceiver::OnSetNewItem");
    ++m_received;
    m_modified = true;
    // m_expected starts at -1, so an item that comes before any count completes the book at once.
    // Items are counted before Insert, so a duplicate that Insert refuses still counts as
    // received.
    if (m_received >= m_expected)
        m_complete = true;
    SideOf(*item).Insert(*item);
}

void OSReceiver::OnUpdateItem(const DataSheetItemBase* item)
{
    if (!item)
        return;
    SAFE_AUTO_LOCK(m_lock, L"OSReceiver::OnUpdateItem");
    m_modified = true;
    SideOf(*item).Update(*item);
}

void OSReceiver::OnDeleteItem(const DataSheetItemBase* item)
{
    if (!item)
        return;
    SAFE_AUTO_LOCK(m_lock, L"OSReceiver::OnDeleteItem");
    m_modified = true;
    // While the book is loading, a stored order that goes lowers both counters, so the number
    // still to come stays the same: 4 of 10 becomes 3 of 9, six left either way.
    if (SideOf(*item).Erase(*item) && !m_complete) {
        --m_received;
        --m_expected;
    }
}

void OSReceiver::OnDeletePage(const DataSheetItemBase* item)
{
    if (!item)
        return;
    SAFE_AUTO_LOCK(m_lock, L"OSReceiver::OnDeletePage");
    OSOrderBookSide& side = SideOf(*item);
    // Page number 0 empties the whole side. An id without leading digits also reads as 0 and does
    // the same.
    if (PageNumber(*item) == 0) {
        side.Clear();
        m_modified = true;
        return;
    }
    if (side.ErasePage(*item))
        m_modified = true;
}

void OSReceiver::OnSetExtraData(const CurrentState* state)
{
    if (!state)
        return;
    SAFE_AUTO_LOCK(m_lock, L"OSReceiver::OnSetExtraData");
    // Last price and theoretical open exclude each other: a number for one sets the other to 0.0,
    // and an absent value becomes -1.0. When one state carries both as numbers, the theoretical
    // open wins because it is read second.
    if (const ValueCS* last = state->Find(dsiPrice)) {
        if (!last->IsPresent()) {
            m_additional.lastPrice = -1.0;
        } else if (last->IsNumber()) {
            m_additional.lastPrice = last->GetNumber();
            m_additional.tkoPrice = 0.0;
        }
    }
    if (const ValueCS* tko = state->Find(dsiTheoreticalOpen)) {
        if (!tko->IsPresent()) {
            m_additional.tkoPrice = -1.0;
        } else if (tko->IsNumber()) {
            m_additional.tkoPrice = tko->GetNumber();
            m_additional.lastPrice = 0.0;
        }
    }
    // Both limits alike: an absent value clears the limit, so that a band
    // never stays on a stale limit.
    const auto readLimit = [state](int series, double& limit) {
        if (const ValueCS* value = state->Find(series)) {
            if (!value->IsPresent())
                limit = 0.0;
            else if (value->IsNumber())
                limit = value->GetNumber();
        }
    };
    readLimit(dsiLowerLimit, m_additional.lowerLimit);
    readLimit(dsiUpperLimit, m_additional.upperLimit);
    m_modified = true;
    m_additional.extraData = true;
}

bool OSReceiver::IfItemsCountComplete()
{
    SAFE_AUTO_LOCK(m_lock, L"OSReceiver::IfItemsCountComplete");
    return m_complete;
}

// Returns a copy made under the lock, so the caller can read it after the hold ends.
OSAdditionalData OSReceiver::GetAdditionalDataRef()
{
    SAFE_AUTO_LOCK(m_lock, L"OSReceiver::GetAdditionalDataRef");
    return m_additional;
}

bool OSReceiver::WhetherDataModified()
{
    SAFE_AUTO_LOCK(m_lock, L"OSReceiver::WhetherDataModified");
    return m_modified;
}

bool OSReceiver::IfAllItemsAreDeleted()
{
    SAFE_AUTO_LOCK(m_lock, L"OSReceiver::IfAllItemsAreDeleted");
    return m_allDeleted;
}

// Takes no lock itself; the caller must hold m_lock.
void OSReceiver::AppendOrders(std::vector<OSOrderItem>& orders) const
{
    m_sell.AppendInDisplayOrder(orders);
    m_buy.AppendInDisplayOrder(orders);
}

void OSReceiver::GetBasicDataArray(std::vector<OSOrderItem>& orders)
{
    SAFE_AUTO_LOCK(m_lock, L"OSReceiver::GetBasicDataArray");
    AppendOrders(orders);
}

void OSReceiver::ResetDataState()
{
    SAFE_AUTO_LOCK(m_lock, L"OSReceiver::ResetDataState");
    m_additional.extraData = false;
    m_modified = false;
    m_allDeleted = false;
}


void OSReceiver::CopyAndResetDataState(std::vector<OSOrderItem>& sell, std::vector<OSOrderItem>& buy)
{
    SAFE_AUTO_LOCK(m_lock, L"OSReceiver::CopyAndResetDataState");
    m_sell.AppendInDisplayOrder(sell);
    m_buy.AppendInDisplayOrder(buy);
    // Takes m_lock a second time on this thread, so the lock must let its owner enter again.
    // m_complete is not among the cleared flags.
    ResetDataState();
}
