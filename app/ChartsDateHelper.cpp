/*
 * Counts weekdays over whole days since 1970-01-01, with no regard to the time of day. Both
 * conversions leave their output untouched when they answer false.
 */
#include "app/ChartsDateHelper.h"

namespace {
constexpr std::int64_t kDayMs = 86400000;

// Rounds down, also before 1970, where plain division would round towards zero: -1 ms gives day
// -1, and so does -86400000 ms.
std::int64_t DayNumber(const NDateTime& value)
{
    const std::int64_t ms = value.GetMilliseconds();
    return ms >= 0 ? ms / kDayMs : -((-ms + kDayMs - 1) / kDayMs);
}

// Day 0 (1970-01-01) was a Thursday.
bool IsSessionDay(std::int64_t day)
{
    // The second +7 keeps the remainder positive for early days: day 0 gives 4, and day -5 gives
    // -1, then 6, a Saturday.
    const std::int64_t weekday = ((day + 4) % 7 + 7) % 7; // 0 = Sunday
    return weekday != 0 && weekday != 6;
}
} // namespace

NDateTime ChartsDateHelper::StartOfDay(const NDateTime& value)
{
    return value.IsValid() ? NDateTime::FromMilliseconds(DayNumber(value) * kDayMs) : NDateTime{};
}

bool ChartsDateHelper::GetSessionCountForDates(const NDateTime& from, const NDateTime& to, unsigned& count)
{
    if (!from.IsValid() || !to.IsValid() || to < from)
        return false;
    unsigned sessions = 0;
    for (std::int64_t day = DayNumber(from); day <= DayNumber(to); ++day)
        sessions += IsSessionDay(day) ? 1 : 0;
    if (sessions == 0)
        return false;
    count = sessions;
    return true;
}

bool ChartsDateHelper::GetDateForGivenSessionCount(unsigned count, NDateTime& date, const NDateTime& now)
{
    if (count == 0 || !now.IsValid())
        return false;
    std::int64_t day = DayNumber(now);
    // Walks back a day at a time, counting only weekdays. From a Monday, count 2 stops at Friday;
    // from a Sunday, count 1 does.
    for (unsigned found = 0;; --day) {
        if (IsSessionDay(day) && ++found == count)
            break;
    }
    date = NDateTime::FromMilliseconds(day * kDayMs);
    return true;
}
