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
    std::unique_lock lock(m_state);
    if (m_depth > 0 && m_owner == self) {
        ++m_depth;
        return;
    }
    const auto isFree = [this] { return m_depth == 0; };
    // A free lock is taken without reading the clock for a wait.
    if (!isFree()) {
        ++m_waiters;
        if (!m_released.wait_for(lock, std::chrono::milliseconds(waitReportThresholdMs.load()), isFree)) {
            const Place holder = m_holder;
            lock.unlock();
            ReportLongWait({source, function, line}, holder);
            lock.lock();
            m_released.wait(lock, isFree);
        }
        --m_waiters;
    }
    m_owner = self;
    m_depth = 1;
    m_holder = {source, function, line};
}

void SafeCriticalSection::Unlock()
{
    std::unique_lock lock(m_state);
    if (--m_depth > 0)
        return;
    m_owner = std::thread::id();
    m_holder = {};
    const bool waited = m_waiters > 0;
    lock.unlock();
    if (waited)
        m_released.notify_one();
}

void SafeCriticalSection::ReportLongWait(const Place& waiter, const Place& holder) const
{
    const std::wstring text = L"Lock \"" + m_name + L"\" waited for more than " +
                              std::to_wstring(waitReportThresholdMs.load()) + L" ms at " +
                              DescribePlace(waiter) + L"; held at " + DescribePlace(holder);
    Log::WriteWarning(text, L"SafeCriticalSection", L"SafeCriticalSection::Lock", __LINE__);
}
