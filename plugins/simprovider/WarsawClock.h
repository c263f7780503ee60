#pragma once
#include "plugins/simprovider/SimTime.h"

// Local time of the Warsaw market. The standard library of our compiler has
// no time-zone database yet, so the offset follows the EU rule that Poland
// uses: CET (UTC+1), and CEST (UTC+2) from the last Sunday of March 01:00 UTC
// to the last Sunday of October 01:00 UTC.
class WarsawClock {
public:
    using LocalTime = std::chrono::local_time<SimDuration>;

    static SimTime SummerTimeStart(int year);
    static SimTime SummerTimeEnd(int year);
    static bool IsSummerTime(SimTime utc);
    static std::chrono::minutes UtcOffset(SimTime utc);

    static LocalTime ToLocal(SimTime utc);
    // A local time in the autumn overlap gives the first (summer) instant; one
    // in the spring gap is read with the winter offset (02:30 becomes 03:30).
    static SimTime FromLocal(LocalTime local);
};
