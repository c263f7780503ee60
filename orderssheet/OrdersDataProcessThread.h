#pragma once
#include "platform/threading/OWinThread.h"
#include "platform/threading/SafeCriticalSection.h"

#include <atomic>
#include <memory>

class Asset;
class IOrdersSheetRefreshGuard;
class OSReceiver;
class TableDataSetOrdersSheet;

// One instrument's processing thread: every 100 ms it looks at the
// receiver and, when something changed, rebuilds both sides' snapshots and
// tells the instance, which posts the windows. Holds
// "OrdersDataProcessThread::LockProcessData" for a whole tick and takes the
// receiver's and the instance's locks only inside it, never the other way.
class OrdersDataProcessThread : public OWinThread {
public:
    static constexpr unsigned kTimerPeriodMs = 100;

    OrdersDataProcessThread();
    // Unregisters the receiver; the instance stops the thread first.
    ~OrdersDataProcessThread() override;

    // Throws std::invalid_argument when one is missing. Makes the receiver
    // when the instrument has a provider.
    void SetDataSets(TableDataSetOrdersSheet* sell, TableDataSetOrdersSheet* buy, const Asset& asset,
                     IOrdersSheetRefreshGuard* guard);

    // Registers the receiver with the provider when it is not; UI thread.
    void RegisterReceiver();
    void UnregisterReceiver();
    std::shared_ptr<OSReceiver> GetReceiver() const { return m_receiver; }

    // The next tick rebuilds even without feed changes (a window changed
    // its mode or band); any thread.
    void RequestRecompute() { m_recomputeRequested = true; }

    // One tick; the timer runs it on the thread.
    void RunUpdateDataIfNeccesary();

protected:
    bool InitInstance() override;
    bool ProcessMessage(const Message& message) override;

private:
    void UnregisterLocked();

    bool m_hasRun = false;
    std::atomic<bool> m_recomputeRequested{false};
    unsigned m_timerId = 0;
    std::shared_ptr<OSReceiver> m_receiver;
    TableDataSetOrdersSheet* m_sell = nullptr;
    TableDataSetOrdersSheet* m_buy = nullptr;
    IOrdersSheetRefreshGuard* m_guard = nullptr;
    SafeCriticalSection m_lock{L"OrdersDataProcessThread::LockProcessData"};
};
