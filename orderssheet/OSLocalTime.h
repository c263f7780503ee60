#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// A date and time of day as the sheet shows an order's time.
struct OSDateTimeFields {
    std::int16_t year = 0;
    std::int8_t month = 0;
    std::int8_t day = 0;
    std::int8_t hour = 0;
    std::int8_t minute = 0;
    std::int8_t second = 0;

    std::wstring FormatDate() const;   // "%.4d-%.2d-%.2d"
    std::wstring FormatTime() const;   // "%.2d:%.2d:%.2d"
};

// Turns the UTC time at the start of an order key into Warsaw time, as every
// window shows it whatever the computer's own zone. The zone's offset is asked once per UTC hour (zone changes fall on
// whole hours), so a book of thousands of orders costs a few look-ups.
class OSLocalTime {
public:
    // False for a key shorter than fourteen characters. Each field is read
    // from its leading digits (none: 0); fields that make no valid time are
    // shown as read.
    bool FromOrderKey(std::string_view key, OSDateTimeFields& local);

private:
    void Convert(std::string_view key, OSDateTimeFields& local);
    long OffsetAt(std::int64_t utcSeconds);

    std::int64_t m_cachedHour = INT64_MIN;
    long m_cachedOffset = 0;
    // The local start of each UTC hour met lately, by the key's first ten
    // characters: in a zone whose offset is whole hours an order's minutes
    // and seconds stay as they are.
    struct HourEntry {
        char prefix[10] = {};
        bool valid = false;
        bool wholeHours = false;
        OSDateTimeFields start;
    };
    HourEntry m_hours[64];
};
