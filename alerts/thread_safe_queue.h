#pragma once
#include "platform/threading/SafeAutoLock.h"
#include "platform/threading/SafeCriticalSection.h"

#include <cstddef>
#include <deque>

// A first-in first-out queue shared by threads, guarded by its own named lock.
template <typename T>
class thread_safe_queue {
public:
    thread_safe_queue() : m_itemsLock(L"ThreadSafeQueue::itemsLock") {}
    thread_safe_queue(const thread_safe_queue&) = delete;
    thread_safe_queue& operator=(const thread_safe_queue&) = delete;

    void clear()
    {
        SafeAutoLock lock(m_itemsLock, kSource, L"thread_safe_queue::clear", 30);
        m_items.clear();
    }

    void push_back(const T& item)
    {
        SafeAutoLock lock(m_itemsLock, kSource, L"thread_safe_queue::push_back", 36);
        m_items.push_back(item);
    }

    // Copies the first item; false when the queue is empty.
    bool front(T& item) const
    {
        SafeAutoLock lock(m_itemsLock, kSource, L"thread_safe_queue::front", 42);
        if (m_items.empty())
            return false;
        item = m_items.front();
        return true;
    }

    // Drops the first item, when there is one.
    void pop_front()
    {
        SafeAutoLock lock(m_itemsLock, kSource, L"thread_safe_queue::pop_front", 56);
        if (!m_items.empty())
            m_items.pop_front();
    }

    std::size_t size() const
    {
        SafeAutoLock lock(m_itemsLock, kSource, L"thread_safe_queue::size", 62);
        return m_items.size();
    }

private:
    static constexpr const wchar_t* kSource = L"ThreadSafeContainers";

    mutable SafeCriticalSection m_itemsLock;
    std::deque<T> m_items;
};
