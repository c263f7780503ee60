/*
 * Looks up the largest bar size of an interval in a fixed table and words the message for a
 * refused session count.
 */
#include "platform/core/IntervalLimits.h"

#include <array>

unsigned IntervalLimits::GetLimitMultiplicity(EInterval interval)
{
    // Ticks, seconds, minutes, hours, days, weeks, months, years.
    static const std::array<unsigned, 8> limits = {1000, 3600, 1440, 24, 365, 52, 12, 10};
    if (interval < 1 || interval > static_cast<int>(limits.size()))
        return 1;
    // Intervals count from 1 and the table from 0: interval 3, minutes, reads limits[2], 1440.
    return limits[interval - 1];
}

std::wstring IntervalLimits::SessionsOutOfRangeText(unsigned maximum)
{
    return L"Liczba sesji musi być liczbą od 1 do " + std::to_wstring(maximum) + L".";
}
