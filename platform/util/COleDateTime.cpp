/*
 * Converts between calendar fields and a signed count of days. The constructor checks the fields,
 * counts the date's days from 1970 and shifts them to the 1899-12-30 epoch; the getters go the
 * opposite way, splitting the stored value afresh on each call. The sign rule for times before the
 * epoch has to stay the same in the constructor and in SplitValue.
 */
#include "platform/util/COleDateTime.h"

#include <cmath>
#include <ctime>

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's
// civil calendar algorithms).
long long DaysFromCivil(long long y, unsigned m, unsigned d)
{
    // Years run from March here, so January and February belong to the year before and a leap day
    // falls at the very end.
    y -= m <= 2;
    // Integer division rounds toward zero; shifting negative years first makes the era round down,
    // which keeps yoe within 0..399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilFromDays(long long z)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March as 0, so 9 is December and 10 is January; the two wrapped months
    // also add one to the year below.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// This is -25569; adding it to a stored day count gives days since 1970-01-01, which CivilFromDays
// expects.
const long long kEpoch = DaysFromCivil(1899, 12, 30);

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

struct Split {
    long long day;   // days since the epoch
    int second;      // second of that day
};

// Before the epoch the whole part counts days back while the fraction still
// counts the time of day forward (-1.25 is 1899-12-29 06:00).
Split SplitValue(double value)
{
    double whole = std::trunc(value);
    long long seconds = std::llround(std::fabs(value - whole) * 86400.0);
    auto day = static_cast<long long>(whole);
    // Rounding can fill the day: 1.999999 leaves 86399.9 seconds, rounded to 86400, and so becomes
    // day 2 at 00:00:00.
    if (seconds >= 86400) {
        seconds -= 86400;
        ++day;
    }
    return {day, static_cast<int>(seconds)};
}

} // namespace

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second)
{
    // The month test has to come before DaysInMonth, which indexes its table with month - 1.
    const bool validDate = year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                           day <= DaysInMonth(year, month);
    const bool validTime = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
    if (!validDate || !validTime) {
        m_status = invalid;
        return;
    }
    const auto days = static_cast<double>(DaysFromCivil(year, month, day) - kEpoch);
    const double time = (hour * 3600 + minute * 60 + second) / 86400.0;
    // Two days before the epoch at 18:00 is stored as -2 - 0.75 = -2.75.
    m_dt = days >= 0 ? days + time : days - time;
}

COleDateTime COleDateTime::GetCurrentTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec);
}

int COleDateTime::GetYear() const { return m_status == valid ? CivilFromDays(SplitValue(m_dt).day + kEpoch).year : -1; }
int COleDateTime::GetMonth() const { return m_status == valid ? CivilFromDays(SplitValue(m_dt).day + kEpoch).month : -1; }
int COleDateTime::GetDay() const { return m_status == valid ? CivilFromDays(SplitValue(m_dt).day + kEpoch).day : -1; }
// Second 22530 of a day reads as 6 hours, 375 % 60 = 15 minutes and 30 seconds.
int COleDateTime::GetHour() const { return m_status == valid ? SplitValue(m_dt).second / 3600 : -1; }
int COleDateTime::GetMinute() const { return m_status == valid ? SplitValue(m_dt).second / 60 % 60 : -1; }
int COleDateTime::GetSecond() const { return m_status == valid ? SplitValue(m_dt).second % 60 : -1; }
