#include "alerts/AlertsModuleWorkerThread.h"

#include "alerts/AlertModule.h"
#include "alerts/AlertsChangeRequest.h"
#include "alerts/AlertsListManager.h"
#include "platform/threading/SafeAutoLock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// A pause between looks at a flag another core sets.
inline void CpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

} // namespace

AlertsModuleWorkerThread::AlertsModuleWorkerThread(AlertModule* module)
    : OWinThread(L"AlertsModuleWorkerThread"), m_module(module), m_lock(L"AlertsModuleWorkerThread::dataQueue")
{
}

AlertsModuleWorkerThread::~AlertsModuleWorkerThread()
{
    Stop();
}

bool AlertsModuleWorkerThread::Queue(DataElement element)
{
    bool wake = false;
    {
        SAFE_AUTO_LOCK(m_lock, L"AlertsModuleWorkerThread::Queue");
        m_queue.push_back(std::move(element));
        m_queued.store(true, std::memory_order_release);
        wake = !m_wakeupPending;
        m_wakeupPending = true;
    }
    return !wake || PostThreadMessage(kDataQueued);
}

bool AlertsModuleWorkerThread::OnUpdateArgValue(const AlertExprArgDesc& description, const AlertExprArgValue& value)
{
    return Queue({DataElement::Value, description, value, nullptr});
}

bool AlertsModuleWorkerThread::OnUpdateArgListValues(std::shared_ptr<AlertExprArgList> values)
{
    return Queue({DataElement::List, {}, {}, std::move(values)});
}

bool AlertsModuleWorkerThread::OnArgDestroyed(const AlertExprArgDesc& description)
{
    return Queue({DataElement::Destroyed, description, {}, nullptr});
}

bool AlertsModuleWorkerThread::OnUpdateArgRequestId(unsigned oldId, unsigned newId)
{
    {
        SAFE_AUTO_LOCK(m_lock, L"AlertsModuleWorkerThread::OnUpdateArgRequestId");
        m_pendingChanges.push_back({oldId, newId});
    }
    return PostThreadMessage(kSourceIdChanged);
}

void AlertsModuleWorkerThread::OnChangeRequestStored()
{
    PostThreadMessage(kSourceIdChanged);
}

void AlertsModuleWorkerThread::Clear()
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsModuleWorkerThread::Clear");
    m_queue.clear();
}

bool AlertsModuleWorkerThread::ProcessMessage(const Message& message)
{
    if (message.message == kDataQueued) {
        ApplyQueued();
        return true;
    }
    if (message.message == kSourceIdChanged) {
        HandOverNextChange();
        return true;
    }
    return OWinThread::ProcessMessage(message);
}

// Returns with the queue empty and the wake-up flag down, so that the next
// event posts a new wake-up.
void AlertsModuleWorkerThread::ApplyQueued()
{
    bool awaited = false;
    for (;;) {
        {
            SAFE_AUTO_LOCK(m_lock, L"AlertsModuleWorkerThread::GetFirstData");
            m_batch.swap(m_queue);
            m_queued.store(false, std::memory_order_relaxed);
            if (m_batch.empty() && awaited) {
                m_wakeupPending = false;
                return;
            }
        }
        if (m_batch.empty()) {
            AwaitMore();
            awaited = true;
            continue;
        }
        awaited = false;
        ApplyBatch();
        m_batch.clear();
    }
}

bool AlertsModuleWorkerThread::AwaitMore() const
{
    // Long enough for a producer in full flow to queue its next value; a
    // longer look-out costs a busy core and, on a loaded machine, a later
    // turn for the worker when it is woken.
    constexpr auto kLookOut = std::chrono::microseconds(5);
    const auto until = std::chrono::steady_clock::now() + kLookOut;
    do {
        for (int i = 0; i < 32; ++i) {
            if (m_queued.load(std::memory_order_acquire))
                return true;
            CpuRelax();
        }
    } while (std::chrono::steady_clock::now() < until);
    return m_queued.load(std::memory_order_acquire);
}

// Values are applied in runs under one hold of the alert list's lock, which
// each of them takes anyway; the lock is let go between runs, so the UI
// thread waits for a run at most. A vanished argument is applied on its own:
// it reaches the grids, which come before the list in the lock order.
void AlertsModuleWorkerThread::ApplyBatch()
{
    constexpr std::size_t kRun = 64;
    std::size_t next = 0;
    while (next < m_batch.size()) {
        if (m_batch[next].kind == DataElement::Destroyed) {
            Apply(m_batch[next++]);
            continue;
        }
        SAFE_AUTO_LOCK(m_module->GetAlertsList().GetLock(), L"AlertsModuleWorkerThread::ApplyBatch");
        const std::size_t end = std::min(next + kRun, m_batch.size());
        while (next < end && m_batch[next].kind != DataElement::Destroyed)
            Apply(m_batch[next++]);
    }
}

void AlertsModuleWorkerThread::Apply(const DataElement& element)
{
    switch (element.kind) {
    case DataElement::Value:
        m_module->ApplyArgValue(element.value, element.description);
        break;
    case DataElement::List:
        m_module->ApplyArgListValues(element.list);
        break;
    case DataElement::Destroyed:
        m_module->ApplyArgDestroyed(element.description);
        break;
    }
}

// Changes whose source no alert uses are passed over without a round trip.
void AlertsModuleWorkerThread::HandOverNextChange()
{
    AlertsListManager& list = m_module->GetAlertsList();
    AlertsChangeRequest& handOver = list.GetChangeRequest();
    if (handOver.RepostPending())
        return;
    for (;;) {
        UpdateRequestId change;
        {
            SAFE_AUTO_LOCK(m_lock, L"AlertsModuleWorkerThread::HandOverNextChange");
            if (m_pendingChanges.empty())
                return;
            change = m_pendingChanges.front();
            m_pendingChanges.pop_front();
        }
        auto request = std::make_shared<AlertsChangeRequest::Request>();
        request->oldId = change.oldId;
        request->newId = change.newId;
        request->alerts = list.CollectAlertsForChangeRequest(change.oldId);
        if (!request->alerts.empty()) {
            handOver.PostToMainWindow(std::move(request));
            return;
        }
    }
}
