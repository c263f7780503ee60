#pragma once
#include "alerts/LookOutSpan.h"
#include "platform/core/AlertExprArgDesc.h"
#include "platform/core/AlertExprArgValue.h"
#include "platform/threading/OWinThread.h"
#include "platform/threading/SafeCriticalSection.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <vector>

class AlertExprArgList;
class AlertModule;

// The alerts' worker thread. The modules that own alert arguments hand their
// events here from their own threads (through IAlertModule); the events are
// queued and applied on this thread in the order queued: values are stored
// and the linked alerts evaluated, vanished arguments dropped, and source id
// changes collected for the UI thread.
//
// A producer only copies the event into the queue under a short lock; the
// worker takes everything queued at once, in exchange for its emptied batch.
// The queue is a list of blocks of 64 events: a growing queue never moves
// what it holds, and the worker hands its emptied blocks back with their
// storage, so a producer in full flow allocates nothing; going to sleep it
// lets go of a few of the spares beyond a flood's worth. A block's slots
// keep their applied events until a producer writes over them: the
// descriptions' shared counts are then written by the producers alone, and
// never move to the worker's core and back for every event.
// One thread message wakes the worker for as long as it has work: it is
// posted only when the worker went back to waiting. A worker that has
// drained the queue looks out for more before it waits again, for a span
// that follows the gaps between arrivals (LookOutSpan), so a producer that
// sends again within it costs no wake-up; under a flood it pauses instead,
// to gather a batch. The queue's lock is never held while an event is
// applied.
class AlertsModuleWorkerThread : public OWinThread {
public:
    static constexpr unsigned kDataQueued = 1025;
    // Empty queue blocks (of 64 events) kept for good: a flood's batches,
    // not the whole of a backlog the worker once caught up with. Those
    // beyond go a few each time the worker goes to sleep, so that a source
    // sending backlogs again and again does not allocate them anew each time.
    static constexpr std::size_t kKeptSpareBlocks = 256;
    static constexpr std::size_t kFreedSpareBlocks = 16;
    static constexpr unsigned kSourceIdChanged = 1026;

    struct DataElement {
        enum Kind { Value = 0, List = 1, Destroyed = 2 };
        Kind kind = Value;
        AlertExprArgDesc description;
        AlertExprArgValue value;
        std::shared_ptr<AlertExprArgList> list;
    };
    struct UpdateRequestId {
        unsigned oldId = 0;
        unsigned newId = 0;
    };

    explicit AlertsModuleWorkerThread(AlertModule* module);
    ~AlertsModuleWorkerThread() override;

    // Any thread; false when the worker no longer takes messages.
    bool OnUpdateArgValue(const AlertExprArgDesc& description, const AlertExprArgValue& value);
    bool OnUpdateArgListValues(std::shared_ptr<AlertExprArgList> values);
    bool OnArgDestroyed(const AlertExprArgDesc& description);
    // Every change is kept and handed to the UI thread in order, one at a time.
    bool OnUpdateArgRequestId(unsigned oldId, unsigned newId);
    // The UI thread stored the change handed over last: the next may follow.
    void OnChangeRequestStored();
    // Drops the queued events (not the source id changes).
    void Clear();
    // The empty queue blocks kept for producers.
    std::size_t SpareBlockCount() const;

protected:
    bool ProcessMessage(const Message& message) override;

private:
    static constexpr std::size_t kBlock = 64;
    // Slots [0, used) are queued; the others hold events already applied
    // (their lists let go) or nothing.
    struct Block {
        std::vector<DataElement> slots;
        std::size_t used = 0;
    };

    bool Queue(DataElement element);
    // Under the lock: a block with no event queued.
    Block TakeSpareBlock();
    // Under the lock: the emptied blocks go back to the spares.
    void KeepSpareBlocks(std::vector<Block>& blocks);
    // Under the lock: a few of the spares beyond those kept, into `surplus`.
    void TakeSurplusSpareBlocks(std::vector<Block>& surplus);
    void ApplyQueued();
    // Looks out for a producer to queue more for up to `span`; true when one did.
    bool AwaitMore(LookOutSpan::Duration span) const;
    // The number of events applied.
    std::size_t ApplyBatch();
    void Apply(DataElement& element);
    void HandOverNextChange();

    AlertModule* m_module;
    std::deque<UpdateRequestId> m_pendingChanges;
    // Swapped with the worker's batch, so both keep their storage.
    std::vector<Block> m_queue;
    std::vector<Block> m_spare;
    std::vector<Block> m_batch;   // worker thread
    LookOutSpan m_lookOut;        // worker thread
    // When the look-out before the worker's sleep began; worker thread.
    std::chrono::steady_clock::time_point m_sleptSince;
    // A wake-up is posted or the worker is still at work: producers post none.
    bool m_wakeupPending = false;
    // Something was queued since the worker last took the queue; read by the
    // worker without the lock while it looks out for more.
    std::atomic<bool> m_queued{false};
    mutable SafeCriticalSection m_lock;
};
