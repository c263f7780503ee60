/*
 * Converts between UTC and Warsaw time by computing the year's two switch instants and comparing
 * in UTC, where no hour repeats or is missing.
 */
#include "platform/util/WarsawClock.h"

using namespace std::chrono;

namespace {

WarsawClock::Instant LastSundayAt0100Utc(int year, unsigned monthNumber)
{
    // For 2024 this gives 31 March and 27 October.
    const sys_days day{year_month_weekday_last{std::chrono::year{year}, month{monthNumber}, weekday_last{Sunday}}};
    return WarsawClock::Instant{day + hours{1}};
}

}   // namespace

WarsawClock::Instant WarsawClock::SummerTimeStart(int year)
{
    return LastSundayAt0100Utc(year, 3);
}

WarsawClock::Instant WarsawClock::SummerTimeEnd(int year)
{
    return LastSundayAt0100Utc(year, 10);
}

bool WarsawClock::IsSummerTime(WarsawClock::Instant utc)
{
    const int year = static_cast<int>(year_month_day{floor<days>(utc)}.year());
    return utc >= SummerTimeStart(year) && utc < SummerTimeEnd(year);
}

minutes WarsawClock::UtcOffset(WarsawClock::Instant utc)
{
    return IsSummerTime(utc) ? hours{2} : hours{1};
}

WarsawClock::LocalTime WarsawClock::ToLocal(WarsawClock::Instant utc)
{
    return LocalTime{(utc + UtcOffset(utc)).time_since_epoch()};
}

WarsawClock::Instant WarsawClock::FromLocal(LocalTime local)
{
    // The summer offset is tried first. 02:30 on 27 October 2024 gives 00:30 UTC, still summer, so
    // it stands. 02:30 on 31 March 2024 also gives 00:30 UTC, but summer has not begun, so the
    // winter offset makes it 01:30 UTC.
    const WarsawClock::Instant asSummer{(local - hours{2}).time_since_epoch()};
    if (IsSummerTime(asSummer))
        return asSummer;
    return WarsawClock::Instant{(local - hours{1}).time_since_epoch()};
}

WarsawClock::LocalTime WarsawClock::Now()
{
    return ToLocal(floor<Duration>(system_clock::now()));
}

std::int64_t WarsawClock::NowMilliseconds()
{
    return floor<milliseconds>(Now()).time_since_epoch().count();
}
