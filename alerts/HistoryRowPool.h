#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

// Storage for the alert history's rows, made ahead of the firings. The
// history only grows until the user clears it, so every firing would take
// memory the process never touched, and now and then the page fault of a
// fresh page costs the firing tens of microseconds. Rows take slots here
// instead, whose memory was written when the pool grew; the pool grows by
// a chunk at a time, when the alerts' worker has nothing else to do.
// Slots of removed rows are used again. Any thread may take and give back.
class HistoryRowPool {
public:
    static constexpr std::size_t kSlotSize = 128;
    static constexpr std::size_t kChunkSlots = 256;
    // Free slots below which Refill adds a chunk.
    static constexpr std::size_t kLowSlots = 128;

    // Slots of the pool for objects that fit one (the rows with their
    // shared counts); anything else from the heap. Keeps the pool alive.
    template <typename T> class Allocator {
    public:
        using value_type = T;

        explicit Allocator(std::shared_ptr<HistoryRowPool> pool) : m_pool(std::move(pool)) {}
        template <typename U> Allocator(const Allocator<U>& other) : m_pool(other.m_pool) {}

        T* allocate(std::size_t count)
        {
            if (count == 1 && Fits())
                return static_cast<T*>(m_pool->Take());
            return std::allocator<T>().allocate(count);
        }
        void deallocate(T* object, std::size_t count)
        {
            if (count == 1 && Fits())
                m_pool->Give(object);
            else
                std::allocator<T>().deallocate(object, count);
        }
        template <typename U> bool operator==(const Allocator<U>& other) const { return m_pool == other.m_pool; }

    private:
        template <typename U> friend class Allocator;
        static constexpr bool Fits() { return sizeof(T) <= kSlotSize && alignof(T) <= alignof(std::max_align_t); }

        std::shared_ptr<HistoryRowPool> m_pool;
    };

    // With kChunkSlots free slots written.
    HistoryRowPool();
    HistoryRowPool(const HistoryRowPool&) = delete;
    HistoryRowPool& operator=(const HistoryRowPool&) = delete;

    // A free slot; a new chunk when there is none.
    void* Take();
    void Give(void* slot);
    // Adds a chunk when fewer than kLowSlots are free. Cheap when enough are.
    void Refill();
    // Lets go of every chunk but the first when no row holds a slot: after
    // the history was cleared, its peak does not stay taken for good.
    void Trim();
    std::size_t FreeSlots() const { return m_freeCount.load(std::memory_order_relaxed); }

private:
    union Slot {
        Slot* next;
        alignas(std::max_align_t) std::byte bytes[kSlotSize];
    };

    // Under the lock.
    void AddChunk();
    // Under the lock: the chunk's slots, linked in front of the free ones.
    void LinkChunk(Slot* chunk);

    std::mutex m_mutex;
    Slot* m_free = nullptr;
    std::atomic<std::size_t> m_freeCount{0};
    std::vector<std::unique_ptr<Slot[]>> m_chunks;
};
