#pragma once
#include "platform/util/COleDateTime.h"

#include <compare>
#include <cstdint>
#include <string>

// The program's date-time value: a calendar date and a time of day to the
// millisecond, without a time zone (market times are local exchange time).
// A default-made value is empty (invalid); so is one made from impossible
// fields. Empty values compare equal to each other and before every valid one.
class NDateTime {
public:
    NDateTime() = default;
    NDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
              int millisecond = 0);
    explicit NDateTime(const COleDateTime& value);

    // The computer's local time now.
    static NDateTime Now();

    bool IsValid() const { return m_valid; }
    COleDateTime ToOleDateTime() const;

    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetMillisecond() const;

    // Milliseconds since 1970-01-01 00:00 of the same (zone-less) clock.
    std::int64_t GetMilliseconds() const { return m_ms; }
    static NDateTime FromMilliseconds(std::int64_t ms);
    NDateTime AddMilliseconds(std::int64_t ms) const;

    // "YYYY-MM-DD", "HH:MM:SS", "YYYY-MM-DD HH:MM:SS" and, with milliseconds,
    // "YYYY-MM-DD HH:MM:SS.mmm"; an empty value formats as an empty text.
    std::wstring FormatDate() const;
    std::wstring FormatTime() const;
    std::wstring FormatDateTime() const;
    std::wstring FormatDateTime2() const;

    bool operator==(const NDateTime& other) const = default;
    std::strong_ordering operator<=>(const NDateTime& other) const = default;

private:
    // Order matters: an empty value (false) sorts first.
    bool m_valid = false;
    std::int64_t m_ms = 0;
};
