/*
 * Turns the first fourteen characters of an order key, read as a UTC year to second, into Warsaw
 * time and formats the result. FromOrderKey first looks in a 64-entry table of local hour starts
 * and then only fills in minutes and seconds. What the table cannot answer goes through Convert,
 * which counts seconds since 1970, adds the zone offset and splits the sum back into fields. Both
 * caches change during a call without a lock, so one object must not be used by two threads at
 * once.
 */
#include "orderssheet/OSLocalTime.h"

#include "platform/util/WarsawClock.h"

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

// Stops at the first character that is no digit: "7a" gives 7, "x1" and an empty text give 0. The
// result is never negative, and the callers pass at most four characters, so it cannot overflow.
int LeadingNumber(std::string_view text)
{
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March, which puts the leap day at the end; January and February
    // belong to the year before.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years or 146097 days. For 1970-01-01 the era is 4 and doe is 135080, so 584388
    // + 135080 - 719468 gives day 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

bool IsValidTime(int year, int month, int day, int hour, int minute, int second)
{
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return year >= 1601 && month >= 1 && month <= 12 && day >= 1 && day <= kDays[month - 1] && hour < 24 &&
           minute < 60 && second < 60;
}

std::wstring Format(const wchar_t* format, int a, int b, int c)
{
    wchar_t text[32];
    std::swprintf(text, 32, format, a, b, c);
    return text;
}

}   // namespace

std::wstring OSDateTimeFields::FormatDate() const
{
    return Format(L"%.4d-%.2d-%.2d", year, month, day);
}

std::wstring OSDateTimeFields::FormatTime() const
{
    return Format(L"%.2d:%.2d:%.2d", hour, minute, second);
}

long OSLocalTime::OffsetAt(std::int64_t utcSeconds)
{
    // Rounds down, not towards zero: second -1 lies in hour -1.
    const std::int64_t hour = utcSeconds >= 0 ? utcSeconds / 3600 : (utcSeconds - 3599) / 3600;
    if (hour != m_cachedHour) {
        const WarsawClock::Instant start{std::chrono::hours{hour}};
        m_cachedOffset = static_cast<long>(std::chrono::seconds{WarsawClock::UtcOffset(start)}.count());
        m_cachedHour = hour;
    }
    return m_cachedOffset;
}

bool OSLocalTime::FromOrderKey(std::string_view key, OSDateTimeFields& local)
{
    if (key.size() < 14)
        return false;
    const int minute = LeadingNumber(key.substr(10, 2));
    const int second = LeadingNumber(key.substr(12, 2));
    std::size_t slot = 0;
    // Only picks a table entry; two hours may share one, so the prefix is compared below and the
    // later hour replaces the earlier.
    for (std::size_t i = 0; i < 10; ++i)
        slot = slot * 31 + static_cast<unsigned char>(key[i]);
    HourEntry& entry = m_hours[slot % std::size(m_hours)];
    if (!entry.valid || std::memcmp(entry.prefix, key.data(), 10) != 0) {
        std::memcpy(entry.prefix, key.data(), 10);
        entry.valid = true;
        std::string hourStart(key.substr(0, 10));
        hourStart += "0000";
        Convert(hourStart, entry.start);
        // Relies on Convert having just run: for a valid hour it left that hour's offset in
        // m_cachedOffset. For an invalid one the offset may be stale, but the IsValidTime test
        // below then rejects the entry.
        entry.wholeHours = m_cachedOffset % 3600 == 0 && entry.start.minute == 0 && entry.start.second == 0;
    }
    // In summer "20240701101530" finds the start 12:00:00 and becomes 12:15:30 with no date
    // arithmetic.
    if (entry.wholeHours && minute < 60 && second < 60 && IsValidTime(entry.start.year, entry.start.month,
                                                                         entry.start.day, entry.start.hour, 0, 0)) {
        local = entry.start;
        local.minute = static_cast<std::int8_t>(minute);
        local.second = static_cast<std::int8_t>(second);
        return true;
    }
    Convert(key, local);
    return true;
}

void OSLocalTime::Convert(std::string_view key, OSDateTimeFields& local)
{
    const int year = LeadingNumber(key.substr(0, 4));
    const int month = LeadingNumber(key.substr(4, 2));
    const int day = LeadingNumber(key.substr(6, 2));
    const int hour = LeadingNumber(key.substr(8, 2));
    const int minute = LeadingNumber(key.substr(10, 2));
    const int second = LeadingNumber(key.substr(12, 2));
    if (!IsValidTime(year, month, day, hour, minute, second)) {
        // Two digits make at most 99 and four at most 9999, so the fields as read fit their narrow
        // types.
        local = {static_cast<std::int16_t>(year), static_cast<std::int8_t>(month), static_cast<std::int8_t>(day),
                 static_cast<std::int8_t>(hour), static_cast<std::int8_t>(minute), static_cast<std::int8_t>(second)};
        return;
    }
    const std::int64_t utc = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
                             hour * 3600 + minute * 60 + second;
    const std::int64_t shifted = utc + OffsetAt(utc);
    // Rounds down so that the second of the day stays within 0 to 86399: a shifted time of -1 is
    // day -1, second 86399.
    const std::int64_t days = shifted >= 0 ? shifted / 86400 : (shifted - 86399) / 86400;
    const std::int64_t secondOfDay = shifted - days * 86400;
    int y = 0;
    int m = 0;
    int d = 0;
    CivilFromDays(days, y, m, d);
    local = {static_cast<std::int16_t>(y),
             static_cast<std::int8_t>(m),
             static_cast<std::int8_t>(d),
             static_cast<std::int8_t>(secondOfDay / 3600),
             static_cast<std::int8_t>(secondOfDay / 60 % 60),
             static_cast<std::int8_t>(secondOfDay % 60)};
}
