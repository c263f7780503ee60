#pragma once
#include "platform/core/NDateTime.h"

// Conversions between date ranges and numbers of sessions. A session is a
// weekday; holidays are not known here.
class ChartsDateHelper {
public:
    // The sessions from the day of `from` to the day of `to`, both counted;
    // false when a date is empty, the range is reversed or holds none.
    static bool GetSessionCountForDates(const NDateTime& from, const NDateTime& to, unsigned& count);
    // The start of the day of the `count`-th session back from `now` (the
    // session of `now` being the first); false for a count of 0.
    static bool GetDateForGivenSessionCount(unsigned count, NDateTime& date, const NDateTime& now);

    static NDateTime StartOfDay(const NDateTime& value);
};
