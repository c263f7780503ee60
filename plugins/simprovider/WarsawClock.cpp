/*
 * Converts between UTC and local time by working out the year's two switch instants anew on each
 * call. The summer test takes UTC, so FromLocal has to try an offset first and then test the
 * result.
 */
#include "plugins/simprovider/WarsawClock.h"

using namespace std::chrono;

namespace {

SimTime LastSundayAt0100Utc(int year, unsigned monthNumber)
{
    const sys_days day{year_month_weekday_last{std::chrono::year{year}, month{monthNumber}, weekday_last{Sunday}}};
    return SimTime{day + hours{1}};
}

}   // namespace

SimTime WarsawClock::SummerTimeStart(int year)
{
    return LastSundayAt0100Utc(year, 3);
}

SimTime WarsawClock::SummerTimeEnd(int year)
{
    return LastSundayAt0100Utc(year, 10);
}

bool WarsawClock::IsSummerTime(SimTime utc)
{
    const int year = static_cast<int>(year_month_day{floor<days>(utc)}.year());
    return utc >= SummerTimeStart(year) && utc < SummerTimeEnd(year);
}

minutes WarsawClock::UtcOffset(SimTime utc)
{
    return IsSummerTime(utc) ? hours{2} : hours{1};
}

WarsawClock::LocalTime WarsawClock::ToLocal(SimTime utc)
{
    return LocalTime{(utc + UtcOffset(utc)).time_since_epoch()};
}

SimTime WarsawClock::FromLocal(LocalTime local)
{
    // On 26 October 2025, 02:30 gives 00:30 UTC, still summer, and is taken. On 30 March it also
    // gives 00:30 UTC, but that is winter, so the line below makes it 01:30 UTC.
    const SimTime asSummer{(local - hours{2}).time_since_epoch()};
    if (IsSummerTime(asSummer))
        return asSummer;
    return SimTime{(local - hours{1}).time_since_epoch()};
}
