#include "alerts/AlertsModuleWorkerThread.h"

#include "alerts/AlertModule.h"
#include "alerts/AlertsChangeRequest.h"
#include "alerts/AlertsListManager.h"
#include "platform/threading/SafeAutoLock.h"

#include <algorithm>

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
    bool wasEmpty = false;
    {
        SAFE_AUTO_LOCK(m_lock, L"AlertsModuleWorkerThread::Queue");
        wasEmpty = m_queue.empty();
        m_queue.push_back(std::move(element));
    }
    // A queue that held events already has its wake-up on the way.
    return !wasEmpty || PostThreadMessage(kDataQueued);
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

void AlertsModuleWorkerThread::ApplyQueued()
{
    for (;;) {
        {
            SAFE_AUTO_LOCK(m_lock, L"AlertsModuleWorkerThread::GetFirstData");
            m_batch.swap(m_queue);
        }
        if (m_batch.empty())
            return;
        ApplyBatch();
        m_batch.clear();
    }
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
