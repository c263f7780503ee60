/*
 * Free slots form a singly linked list threaded through the slots themselves, so Take and Give pop
 * and push at its head under the mutex. Each write of the count happens with the mutex held, which
 * is why a relaxed load and store do in place of an atomic add; only FreeSlots reads it without
 * the lock.
 */
#include "alerts/HistoryRowPool.h"

HistoryRowPool::HistoryRowPool()
{
    std::lock_guard lock(m_mutex);
    AddChunk();
}

void* HistoryRowPool::Take()
{
    std::lock_guard lock(m_mutex);
    if (!m_free)
        AddChunk();
    Slot* slot = m_free;
    m_free = slot->next;
    m_freeCount.store(m_freeCount.load(std::memory_order_relaxed) - 1, std::memory_order_relaxed);
    return slot;
}

void HistoryRowPool::Give(void* slot)
{
    std::lock_guard lock(m_mutex);
    Slot* freed = static_cast<Slot*>(slot);
    freed->next = m_free;
    m_free = freed;
    m_freeCount.store(m_freeCount.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

void HistoryRowPool::Refill()
{
    // This look takes no lock, so the count may change before the mutex is held; it is read again
    // there, or two callers could both add a chunk.
    if (FreeSlots() >= kLowSlots)
        return;
    std::lock_guard lock(m_mutex);
    if (m_freeCount.load(std::memory_order_relaxed) < kLowSlots)
        AddChunk();
}

void HistoryRowPool::Trim()
{
    std::lock_guard lock(m_mutex);
    // Equality means that no slot is taken: with 3 chunks the count must be 768. A row still
    // holding a slot would be left pointing into freed memory.
    if (m_chunks.size() <= 1 || m_freeCount.load(std::memory_order_relaxed) != m_chunks.size() * kChunkSlots)
        return;
    m_chunks.resize(1);
    // The old list runs through the chunks just freed, so it is dropped and built anew from the
    // first one; LinkChunk adds its 256 to the zeroed count.
    m_free = nullptr;
    m_freeCount.store(0, std::memory_order_relaxed);
    LinkChunk(m_chunks.front().get());
}

void HistoryRowPool::AddChunk()
{
    m_chunks.push_back(std::make_unique_for_overwrite<Slot[]>(kChunkSlots));
    LinkChunk(m_chunks.back().get());
}

// Linking the slots writes a word in each, so every page of the chunk is
// touched here rather than by a firing.
void HistoryRowPool::LinkChunk(Slot* chunk)
{
    for (std::size_t i = 0; i < kChunkSlots; ++i)
        chunk[i].next = i + 1 < kChunkSlots ? &chunk[i + 1] : m_free;
    m_free = &chunk[0];
    m_freeCount.store(m_freeCount.load(std::memory_order_relaxed) + kChunkSlots, std::memory_order_relaxed);
}
