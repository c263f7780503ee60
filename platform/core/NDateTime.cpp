/*
 * Holds a date and time as one signed count of milliseconds from 1970-01-01 00:00, together with a
 * valid flag. The constructors check calendar fields or an OLE day number and return before
 * setting the flag when the check fails. The getters split the count back into fields without
 * testing the flag; the Format methods test it before they call them.
 */
#include "platform/core/NDateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

using namespace std::chrono;

constexpr std::int64_t kMsPerDay = 86'400'000;
// Days from 1899-12-30 (day 0 of COleDateTime) to 1970-01-01.
constexpr std::int64_t kOleEpochOffsetDays = 25'569;
// COleDateTime's own limits: years 100 to 9999.
constexpr double kOleMinDays = -657'434.0;
constexpr double kOleMaxDays = 2'958'465.999999;

struct Fields {
    year_month_day date;
    hh_mm_ss<milliseconds> time;
};

Fields Split(std::int64_t ms)
{
    const sys_time<milliseconds> point{milliseconds{ms}};
    // floor, not a cast, which rounds towards zero: -1 ms must fall on 1969-12-31 at 23:59:59.999,
    // with a time of day that is not negative.
    const auto day = floor<days>(point);
    return {year_month_day{day}, hh_mm_ss<milliseconds>{point - day}};
}

template <typename... Args>
std::wstring Format(const wchar_t* pattern, Args... args)
{
    wchar_t buffer[32];
    std::swprintf(buffer, 32, pattern, args...);
    return buffer;
}

}  // namespace

NDateTime::NDateTime(int year, int month, int day, int hour, int minute, int second,
                     int millisecond)
{
    const year_month_day date{std::chrono::year{year}, std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    const bool timeOk = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 &&
                        second < 60 && millisecond >= 0 && millisecond < 1000;
    // date.ok() knows the month lengths: 2024-02-29 passes, 2023-02-29 does not.
    if (year < 1 || year > 9999 || month < 1 || day < 1 || !date.ok() || !timeOk)
        return;
    m_valid = true;
    // 1970-01-02 01:02:03.004 gives 86,400,000 + 3,723,004 = 90,123,004.
    m_ms = duration_cast<milliseconds>(sys_days{date}.time_since_epoch()).count() +
           ((hour * 60LL + minute) * 60LL + second) * 1000LL + millisecond;
}

NDateTime::NDateTime(const COleDateTime& value)
{
    const double days = value.GetDays();
    // NaN would slip through both range comparisons, which are false for it, so isfinite has to
    // refuse it.
    if (value.GetStatus() != COleDateTime::valid || !std::isfinite(days) || days < kOleMinDays ||
        days > kOleMaxDays)
        return;
    // Before day 0 the whole part counts backwards but the fraction is still
    // the time of day: -1.25 is 1899-12-29 06:00.
    const double whole = std::trunc(days);
    // A fraction just below a full day may round up to 86,400,000; the sum below then carries it
    // to the next midnight.
    const auto timeOfDay = std::llround(std::fabs(days - whole) * kMsPerDay);
    m_valid = true;
    // For -1.25 the day is -1 - 25,569 = -25,570 and the time of day 21,600,000 ms, six hours.
    m_ms = (static_cast<std::int64_t>(whole) - kOleEpochOffsetDays) * kMsPerDay + timeOfDay;
}

NDateTime NDateTime::Now()
{
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr)
        return {};
    // std::tm has no milliseconds, so they come from the same clock reading as the seconds.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    // The local wall clock goes into the count as it stands, so a difference taken across a
    // daylight saving change includes the shifted hour.
    return NDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                     local.tm_min, local.tm_sec, static_cast<int>(ms));
}

COleDateTime NDateTime::ToOleDateTime() const
{
    if (!m_valid) {
        COleDateTime result;
        result.SetStatus(COleDateTime::invalid);
        return result;
    }
    // Division rounded down, for the same reason as in Split: -1 ms belongs to day -1, and the
    // remainder is 86,399,999 ms. Plain division would give day 0 and a negative fraction.
    const std::int64_t dayNumber =
        (m_ms >= 0 ? m_ms / kMsPerDay : -((-m_ms + kMsPerDay - 1) / kMsPerDay));
    const std::int64_t oleDay = dayNumber + kOleEpochOffsetDays;
    const double fraction = static_cast<double>(m_ms - dayNumber * kMsPerDay) / kMsPerDay;
    // Before day 0 the fraction is subtracted, the reverse of the reading constructor: day -1 at
    // 06:00 becomes -1.25.
    return COleDateTime(oleDay >= 0 ? oleDay + fraction : oleDay - fraction);
}

NDateTime NDateTime::FromMilliseconds(std::int64_t ms)
{
    // Takes the count as it is, without the constructors' range checks.
    NDateTime result;
    result.m_valid = true;
    result.m_ms = ms;
    return result;
}

NDateTime NDateTime::AddMilliseconds(std::int64_t ms) const
{
    // An invalid time stays invalid whatever is added.
    return m_valid ? FromMilliseconds(m_ms + ms) : NDateTime{};
}

int NDateTime::GetYear() const { return static_cast<int>(Split(m_ms).date.year()); }
int NDateTime::GetMonth() const { return static_cast<int>(static_cast<unsigned>(Split(m_ms).date.month())); }
int NDateTime::GetDay() const { return static_cast<int>(static_cast<unsigned>(Split(m_ms).date.day())); }
int NDateTime::GetHour() const { return static_cast<int>(Split(m_ms).time.hours().count()); }
int NDateTime::GetMinute() const { return static_cast<int>(Split(m_ms).time.minutes().count()); }
int NDateTime::GetSecond() const { return static_cast<int>(Split(m_ms).time.seconds().count()); }
int NDateTime::GetMillisecond() const { return static_cast<int>(Split(m_ms).time.subseconds().count()); }

std::wstring NDateTime::FormatDate() const
{
    return m_valid ? Format(L"%04d-%02d-%02d", GetYear(), GetMonth(), GetDay()) : std::wstring{};
}

std::wstring NDateTime::FormatTime() const
{
    return m_valid ? Format(L"%02d:%02d:%02d", GetHour(), GetMinute(), GetSecond()) : std::wstring{};
}

std::wstring NDateTime::FormatDateTime() const
{
    return m_valid ? FormatDate() + L" " + FormatTime() : std::wstring{};
}

std::wstring NDateTime::FormatDateTime2() const
{
    // Padded to three digits, so 7 ms reads .007 and not .7.
    return m_valid ? FormatDateTime() + Format(L".%03d", GetMillisecond()) : std::wstring{};
}
