/*
 * Answers each question from the transaction list active at that moment, so one manager follows a
 * change of window. With no consumer or no active list it falls back to the computer's clock, cut
 * to the day.
 */
#include "platform/modules/translist/ActiveTranslistDateManager.h"

#include "platform/modules/translist/TransListCons.h"
#include "platform/modules/translist/TransListWnd.h"

namespace {

// 64-bit, as the 35 days of history make 3,024,000,000 ms, more than a 32-bit int holds.
constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

} // namespace

NDateTime ActiveTranslistDateManager::Today() const
{
    const TransListWnd* window = m_consumer ? m_consumer->GetActiveTransList() : nullptr;
    if (window)
        return window->Today();
    const NDateTime now = NDateTime::Now();
    return NDateTime(now.GetYear(), now.GetMonth(), now.GetDay());
}

NDateTime ActiveTranslistDateManager::GetDate() const
{
    const TransListWnd* window = m_consumer ? m_consumer->GetActiveTransList() : nullptr;
    return window ? window->GetSessionDate() : Today();
}

NDateTime ActiveTranslistDateManager::GetFirstAllowed() const
{
    // With 35 days kept, 15 December gives 10 November.
    return Today().AddMilliseconds(-TransListWnd::kHistoryDays * kDayMs);
}

NDateTime ActiveTranslistDateManager::GetLastAllowed() const
{
    return Today();
}
