/*
 * Polls a receiver from a thread timer and turns its collected orders into fresh data for the two
 * sides. SetDataSets supplies the targets and makes the receiver, and RegisterReceiver connects it
 * to the provider. Each timer message then runs RunUpdateDataIfNeccesary, which leaves early when
 * nothing calls for a rebuild. Otherwise it copies the orders, recalculates both sides and
 * notifies the guard, with m_lock held throughout.
 */
#include "orderssheet/OrdersDataProcessThread.h"

#include "orderssheet/IOrdersSheetRefreshGuard.h"
#include "orderssheet/OSReceiver.h"
#include "orderssheet/TableDataSetOrdersSheet.h"
#include "platform/core/Asset.h"
#include "platform/core/ProviderBase.h"
#include "platform/threading/SafeAutoLock.h"

#include <chrono>
#include <stdexcept>

OrdersDataProcessThread::OrdersDataProcessThread() : OWinThread(L"OrdersDataProcessThread") {}

OrdersDataProcessThread::~OrdersDataProcessThread()
{
    // Stopped before m_lock is taken: a tick needs that lock, so waiting for the thread while
    // holding it could block both.
    Stop();
    SAFE_AUTO_LOCK(m_lock, L"OrdersDataProcessThread::~OrdersDataProcessThread");
    UnregisterLocked();
}

void OrdersDataProcessThread::SetDataSets(TableDataSetOrdersSheet* sell, TableDataSetOrdersSheet* buy,
                                          const Asset& asset, IOrdersSheetRefreshGuard* guard)
{
    if (!sell || !buy || !guard)
        throw std::invalid_argument("OrdersDataProcessThread::SetDataSets");
    SAFE_AUTO_LOCK(m_lock, L"OrdersDataProcessThread::SetDataSets");
    m_sell = sell;
    m_buy = buy;
    m_guard = guard;
    // Without a provider no receiver is made here, and a tick that finds none returns at once.
    if (asset.IsProviderSet()) {
        m_receiver = std::make_shared<OSReceiver>();
        m_receiver->SetAsset(asset);
    }
}

void OrdersDataProcessThread::RegisterReceiver()
{
    SAFE_AUTO_LOCK(m_lock, L"OrdersDataProcessThread::RegisterReceiver");
    if (!m_receiver || m_receiver->IsRegistered())
        return;
    ProviderBase* provider = m_receiver->GetAsset().GetProvider();
    // The flag is set after the provider accepts, so a refused registration can be tried again by
    // the next call.
    if (provider && provider->RegisterReceiver(m_receiver.get(), m_receiver->GetAsset()))
        m_receiver->SetRegistered(true);
}

void OrdersDataProcessThread::UnregisterReceiver()
{
    SAFE_AUTO_LOCK(m_lock, L"OrdersDataProcessThread::UnregisterReceiver");
    UnregisterLocked();
}

// The caller holds m_lock.
void OrdersDataProcessThread::UnregisterLocked()
{
    if (!m_receiver)
        return;
    if (ProviderBase* provider = m_receiver->GetAsset().GetProvider())
        provider->UnregisterReceiver(m_receiver.get(), m_receiver->GetAsset());
    m_receiver->SetRegistered(false);
}

bool OrdersDataProcessThread::InitInstance()
{
    // Set from the thread itself, so that the ticks arrive in its own message loop.
    m_timerId = SetThreadTimer(std::chrono::milliseconds(kTimerPeriodMs));
    return true;
}

bool OrdersDataProcessThread::ProcessMessage(const Message& message)
{
    if (message.message == TimerMessage && message.wParam == m_timerId)
        RunUpdateDataIfNeccesary();
    return true;
}

void OrdersDataProcessThread::RunUpdateDataIfNeccesary()
{
    SAFE_AUTO_LOCK(m_lock, L"OrdersDataProcessThread::RunUpdateDataIfNeccesary");
    if (!m_sell || !m_buy || !m_receiver || !m_guard)
        return;
    if (!m_receiver->IfItemsCountComplete())
        return;
    // A copy taken before the receiver's state is reset below; both sides are then computed from
    // the same values.
    const OSAdditionalData additional = m_receiver->GetAdditionalDataRef();
    // Any one of the four reasons is enough for a rebuild: modified data, extra data, a requested
    // recompute or the deletion of all items.
    if (!m_receiver->WhetherDataModified() && !additional.extraData && !m_recomputeRequested &&
        !m_receiver->IfAllItemsAreDeleted())
        return;
    // No ticks pile up behind a long rebuild.
    if (m_timerId != 0)
        KillThreadTimer(m_timerId);
    m_sell->SideOrders().clear();
    m_buy->SideOrders().clear();
    m_receiver->CopyAndResetDataState(m_sell->SideOrders(), m_buy->SideOrders());
    m_sell->ActualizeData(additional);
    m_buy->ActualizeData(additional);
    // m_hasRun is still false at the first rebuild and turns true at its end, so change marks are
    // asked for from the second rebuild on.
    m_sell->SetChangeMarks(m_hasRun);
    m_buy->SetChangeMarks(m_hasRun);
    m_recomputeRequested = false;
    // A call made without a running timer does not start one.
    if (m_timerId != 0)
        m_timerId = SetThreadTimer(std::chrono::milliseconds(kTimerPeriodMs));
    m_guard->NotifyDataSetChanged();
    m_hasRun = true;
}
