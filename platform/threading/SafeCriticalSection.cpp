#include "platform/threading/SafeCriticalSection.h"

#include "platform/threading/Log.h"

#include <atomic>
#include <string_view>

namespace {

std::atomic<std::chrono::milliseconds::rep> waitReportThresholdMs{10000};

// The macro of SafeAutoLock passes the whole file path; the file's stem is
// enough to find the place.
std::wstring_view PlaceSource(const wchar_t* source)
{
    if (source == nullptr)
        return L"?";
    std::wstring_view text(source);
    const std::size_t slash = text.find_last_of(L'/');
    if (slash != std::wstring_view::npos)
        text.remove_prefix(slash + 1);
    const std::size_t dot = text.find_last_of(L'.');
    if (dot != std::wstring_view::npos && dot > 0)
        text.remove_suffix(text.size() - dot);
    return text;
}

template <typename Place>
std::wstring DescribePlace(const Place& place)
{
    std::wstring text(PlaceSource(place.source));
    text += L' ';
    text += place.function != nullptr ? place.function : L"?";
    text += L':' + std::to_wstring(place.line);
    return text;
}

} // namespace

SafeCriticalSection::SafeCriticalSection(std::wstring name) : m_name(std::move(name)) {}

void SafeCriticalSection::SetWaitReportThreshold(std::chrono::milliseconds threshold)
{
    waitReportThresholdMs = threshold.count();
}

void SafeCriticalSection::Lock(const wchar_t* source, const wchar_t* function, int line)
{
    const auto self = std::this_thread::get_id();
    if (m_owner.load(std::memory_order_relaxed) == self) {
        ++m_depth;
        return;
    }
    if (!m_mutex.try_lock())
        WaitForLock({source, function, line});
    m_owner.store(self, std::memory_order_relaxed);
    m_depth = 1;
    m_holderSource.store(source, std::memory_order_relaxed);
    m_holderFunction.store(function, std::memory_order_relaxed);
    m_holderLine.store(line, std::memory_order_relaxed);
}

void SafeCriticalSection::Unlock()
{
    if (--m_depth > 0)
        return;
    m_holderSource.store(nullptr, std::memory_order_relaxed);
    m_holderFunction.store(nullptr, std::memory_order_relaxed);
    m_holderLine.store(0, std::memory_order_relaxed);
    m_owner.store(std::thread::id(), std::memory_order_relaxed);
    m_mutex.unlock();
    // A waiter counts itself before it tries the lock, and the release is
    // seen before the count is read, so no waiter sleeps through it.
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (m_waiters.load(std::memory_order_seq_cst) > 0) {
        { std::lock_guard guard(m_waitMutex); }
        m_released.notify_all();
    }
}

void SafeCriticalSection::WaitForLock(const Place& waiter)
{
    std::unique_lock guard(m_waitMutex);
    m_waiters.fetch_add(1, std::memory_order_seq_cst);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitReportThresholdMs.load());
    bool reported = false;
    while (!m_mutex.try_lock()) {
        if (reported) {
            m_released.wait(guard);
            continue;
        }
        if (m_released.wait_until(guard, deadline) != std::cv_status::timeout)
            continue;
        if (m_mutex.try_lock())
            break;
        const Place holder{m_holderSource.load(std::memory_order_relaxed),
                           m_holderFunction.load(std::memory_order_relaxed),
                           m_holderLine.load(std::memory_order_relaxed)};
        guard.unlock();
        ReportLongWait(waiter, holder);
        guard.lock();
        reported = true;
    }
    m_waiters.fetch_sub(1, std::memory_order_seq_cst);
}

void SafeCriticalSection::ReportLongWait(const Place& waiter, const Place& holder) const
{
    const std::wstring text = L"Lock \"" + m_name + L"\" waited for more than " +
                              std::to_wstring(waitReportThresholdMs.load()) + L" ms at " +
                              DescribePlace(waiter) + L"; held at " + DescribePlace(holder);
    Log::WriteWarning(text, L"SafeCriticalSection", L"SafeCriticalSection::Lock", __LINE__);
}
