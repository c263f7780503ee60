#include "platform/threading/SafeCriticalSection.h"

#include "platform/threading/CpuRelax.h"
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
    if (!m_mutex.try_lock() && !TakeAfterSpinning())
        TakeAfterWaiting({source, function, line});
    m_owner.store(self, std::memory_order_relaxed);
    m_depth = 1;
    m_holderSource.store(source, std::memory_order_relaxed);
    m_holderFunction.store(function, std::memory_order_relaxed);
    m_holderLine.store(line, std::memory_order_relaxed);
}

// The locks on the way of every value are held for a fraction of a
// microsecond: a waiter that went to sleep in the kernel would cost the
// holder a wake-up call and itself tens of microseconds before it runs
// again. It looks at the owner (a read, which leaves the holder's line in
// place) and tries the lock when it seems free.
bool SafeCriticalSection::TakeAfterSpinning()
{
    constexpr int kLooks = 128;
    for (int i = 0; i < kLooks; ++i) {
        CpuRelax();
        if (m_owner.load(std::memory_order_relaxed) == std::thread::id() && m_mutex.try_lock())
            return true;
    }
    return false;
}

// A free lock is taken without reading the clock for a wait.
void SafeCriticalSection::TakeAfterWaiting(const Place& waiter)
{
    // Against the system clock: that wait is pthread_mutex_timedlock, which
    // ThreadSanitizer sees as taking the lock (the steady-clock one it misses,
    // and then reports everything the lock guards). A clock jump only moves
    // the report.
    const auto deadline = std::chrono::system_clock::now() + std::chrono::milliseconds(waitReportThresholdMs.load());
    if (m_mutex.try_lock_until(deadline))
        return;
    const Place holder{m_holderSource.load(std::memory_order_relaxed),
                       m_holderFunction.load(std::memory_order_relaxed),
                       m_holderLine.load(std::memory_order_relaxed)};
    ReportLongWait(waiter, holder);
    m_mutex.lock();
}

void SafeCriticalSection::Unlock()
{
    if (--m_depth > 0)
        return;
    m_owner.store(std::thread::id(), std::memory_order_relaxed);
    m_holderSource.store(nullptr, std::memory_order_relaxed);
    m_holderFunction.store(nullptr, std::memory_order_relaxed);
    m_holderLine.store(0, std::memory_order_relaxed);
    m_mutex.unlock();
}

void SafeCriticalSection::ReportLongWait(const Place& waiter, const Place& holder) const
{
    const std::wstring text = L"Lock \"" + m_name + L"\" waited for more than " +
                              std::to_wstring(waitReportThresholdMs.load()) + L" ms at " +
                              DescribePlace(waiter) + L"; held at " + DescribePlace(holder);
    Log::WriteWarning(text, L"SafeCriticalSection", L"SafeCriticalSection::Lock", __LINE__);
}
