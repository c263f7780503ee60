#include "alerts/AlertsModuleWorkerThread.h"

#include "alerts/AlertModule.h"
#include "alerts/AlertsChangeRequest.h"
#include "alerts/AlertsListManager.h"
#include "platform/threading/CpuRelax.h"
#include "platform/threading/SafeAutoLock.h"

#include <chrono>
#include <thread>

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
        if (m_queue.empty() || m_queue.back().used == kBlock)
            m_queue.push_back(TakeSpareBlock());
        Block& block = m_queue.back();
        block.slots[block.used++] = std::move(element);
        wake = !m_wakeupPending;
        m_wakeupPending = true;
    }
    // Told after the lock is let go: a worker on the look-out that went for
    // the lock at once would find it held and go to sleep in the kernel, to
    // be woken by the unlock. Written only when not yet set, so that the
    // line the worker watches changes once a batch, not once an event.
    if (!m_queued.load(std::memory_order_relaxed))
        m_queued.store(true, std::memory_order_release);
    return !wake || PostThreadMessage(kDataQueued);
}

AlertsModuleWorkerThread::Block AlertsModuleWorkerThread::TakeSpareBlock()
{
    if (m_spare.empty())
        return {std::vector<DataElement>(kBlock), 0};
    Block block = std::move(m_spare.back());
    m_spare.pop_back();
    return block;
}

void AlertsModuleWorkerThread::KeepSpareBlocks(std::vector<Block>& blocks)
{
    for (Block& block : blocks) {
        block.used = 0;
        m_spare.push_back(std::move(block));
    }
    blocks.clear();
}

void AlertsModuleWorkerThread::TakeSurplusSpareBlocks(std::vector<Block>& surplus)
{
    if (m_spare.size() <= kKeptSpareBlocks)
        return;
    const auto from = m_spare.end() - std::min(m_spare.size() - kKeptSpareBlocks, kFreedSpareBlocks);
    surplus.assign(std::make_move_iterator(from), std::make_move_iterator(m_spare.end()));
    m_spare.erase(from, m_spare.end());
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

std::size_t AlertsModuleWorkerThread::SpareBlockCount() const
{
    SAFE_AUTO_LOCK(m_lock, L"AlertsModuleWorkerThread::SpareBlockCount");
    return m_spare.size();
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
//
// A source that sends more than 2 M events a second for a while, but not
// quite as fast as the worker applies them, would have the worker take a
// few events at a time, each batch costing a hand-over of the queue's lock
// and of the lines the producer has just written. Then a small batch means
// the worker has caught up: it sleeps a moment, so that its next batch is
// as large as a backlog's. After a pause an empty queue is looked out for as
// usual, and once the source slows down the pauses stop.
void AlertsModuleWorkerThread::ApplyQueued()
{
    using Clock = std::chrono::steady_clock;
    constexpr auto kRateWindow = std::chrono::microseconds(200);
    constexpr std::size_t kFloodEvents = 400;
    constexpr auto kGatherPause = std::chrono::microseconds(20);
    if (m_sleptSince != Clock::time_point{})
        m_lookOut.Observe(Clock::now() - m_sleptSince);
    bool awaited = false;
    bool paused = false;
    bool flooding = false;
    auto lookOutStart = Clock::now();
    auto windowStart = lookOutStart;
    std::size_t windowEvents = 0;
    for (;;) {
        {
            // Freed after the lock is let go.
            std::vector<Block> surplus;
            SAFE_AUTO_LOCK(m_lock, L"AlertsModuleWorkerThread::GetFirstData");
            KeepSpareBlocks(m_batch);
            m_batch.swap(m_queue);
            m_queued.store(false, std::memory_order_relaxed);
            if (m_batch.empty() && awaited) {
                m_wakeupPending = false;
                m_sleptSince = lookOutStart;
                TakeSurplusSpareBlocks(surplus);
                return;
            }
        }
        if (m_batch.empty() && (paused || !flooding)) {
            // Idle: the moment to make memory for the firings to come.
            m_module->GetAlertsHistory().ReserveRows();
            lookOutStart = Clock::now();
            if (AwaitMore(m_lookOut.Get()))
                m_lookOut.Observe(Clock::now() - lookOutStart);
            awaited = true;
            continue;
        }
        awaited = false;
        const std::size_t applied = ApplyBatch();
        windowEvents += applied;
        if (const auto now = Clock::now(); now - windowStart >= kRateWindow) {
            flooding = windowEvents >= kFloodEvents;
            windowStart = now;
            windowEvents = 0;
        }
        paused = flooding && applied < kBlock;
        if (paused)
            std::this_thread::sleep_for(kGatherPause);
    }
}

// Spins on the flag with a pause between looks: yielding the core instead
// would, on a busy machine, hand it to another thread for a whole time
// slice. The span is short enough for the other threads to lose little.
bool AlertsModuleWorkerThread::AwaitMore(LookOutSpan::Duration span) const
{
    const auto start = std::chrono::steady_clock::now();
    do {
        for (int i = 0; i < 32; ++i) {
            if (m_queued.load(std::memory_order_acquire))
                return true;
            CpuRelax();
        }
    } while (std::chrono::steady_clock::now() - start < span);
    return m_queued.load(std::memory_order_acquire);
}

// The values of a block are applied under one hold of the alert list's
// lock, which each of them needs; the lock is let go between blocks, so the
// UI thread waits for a block at most. A vanished argument is applied on its
// own: it reaches the grids, which come before the list in the lock order.
std::size_t AlertsModuleWorkerThread::ApplyBatch()
{
    std::size_t applied = 0;
    for (Block& block : m_batch) {
        applied += block.used;
        std::size_t next = 0;
        while (next < block.used) {
            if (block.slots[next].kind == DataElement::Destroyed) {
                Apply(block.slots[next++]);
                continue;
            }
            SAFE_AUTO_LOCK(m_module->GetAlertsList().GetLock(), L"AlertsModuleWorkerThread::ApplyBatch");
            while (next < block.used && block.slots[next].kind != DataElement::Destroyed) {
                if (next + 4 < block.used)
                    m_module->PrefetchArgValue(block.slots[next + 4].description, false);
                if (next + 2 < block.used)
                    m_module->PrefetchArgValue(block.slots[next + 2].description, true);
                Apply(block.slots[next++]);
            }
        }
    }
    return applied;
}

// A list is let go once applied: a slot may wait long for a producer. Values
// and lists are applied under the alert list's lock (ApplyBatch).
void AlertsModuleWorkerThread::Apply(DataElement& element)
{
    switch (element.kind) {
    case DataElement::Value:
        m_module->ApplyHeldArgValue(element.value, element.description);
        break;
    case DataElement::List:
        m_module->ApplyArgListValues(element.list);
        element.list.reset();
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
