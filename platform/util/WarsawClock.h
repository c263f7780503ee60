#pragma once
#include <chrono>
#include <cstdint>

// Local time of the Warsaw market, the time every window shows whatever the
// computer's own zone. The standard library of our compiler has no time-zone
// database yet, so the offset follows the EU rule that Poland uses: CET
// (UTC+1), and CEST (UTC+2) from the last Sunday of March 01:00 UTC to the
// last Sunday of October 01:00 UTC.
class WarsawClock {
public:
    using Duration = std::chrono::microseconds;
    using Instant = std::chrono::sys_time<Duration>;
    using LocalTime = std::chrono::local_time<Duration>;

    static Instant SummerTimeStart(int year);
    static Instant SummerTimeEnd(int year);
    static bool IsSummerTime(Instant utc);
    static std::chrono::minutes UtcOffset(Instant utc);

    static LocalTime ToLocal(Instant utc);
    // A local time in the autumn overlap gives the first (summer) instant; one
    // in the spring gap is read with the winter offset (02:30 becomes 03:30).
    static Instant FromLocal(LocalTime local);

    // Warsaw time now, from the system clock; and as milliseconds since
    // 1970-01-01 00:00 Warsaw time (the program's zone-less date-time value).
    static LocalTime Now();
    static std::int64_t NowMilliseconds();
};
