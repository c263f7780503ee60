/*
 * Supplies the texts and the side of one fired cloud alert to the history grid. The constructor's
 * values stay fixed, and the texts are made from them on each request.
 */
#include "cloud/CloudAlertEventListRow.h"

#include "alerts/AlertTexts.h"
#include "platform/util/Number2String.h"
#include "platform/util/PolishNumber.h"
#include "platform/util/WarsawClock.h"

#include <chrono>
#include <ctime>
#include <utility>
#include <cwchar>

CloudAlertEventListRow::CloudAlertEventListRow(int alertId, std::wstring name, std::wstring instrumentText,
                                               double value, std::int64_t time, int precision, int side)
    : m_alertId(alertId), m_value(value), m_name(std::move(name)), m_instrumentText(std::move(instrumentText)),
      m_time(time), m_precision(precision), m_side(side)
{
}

std::wstring CloudAlertEventListRow::GetCellText(int column) const
{
    switch (column) {
    case 0: return m_name;
    case 1: return m_instrumentText;
    case 2: return FormatAlertValue(m_precision, m_value);
    // The current time is read on each call, so a row changes from clock time to date once
    // midnight passes in Warsaw.
    case 3: return FormatEventTime(m_time, static_cast<std::int64_t>(std::time(nullptr)));
    default: return {};
    }
}

// Swaps the event's codes for the grid's: buy 0 becomes 1, sell 1 becomes 0, and anything else
// becomes 2.
int CloudAlertEventListRow::GetSide() const
{
    switch (m_side) {
    case 0: return 1;
    case 1: return 0;
    default: return 2;
    }
}

std::wstring CloudAlertEventListRow::GetDisplayText(int column) const
{
    // The value is the one column whose display text is formatted differently from its cell text.
    if (column == 2)
        return PolishNumber::Format(m_value, m_precision);
    if (column >= 0 && column <= 3)
        return GetCellText(column);
    return {};
}

std::wstring CloudAlertEventListRow::FormatEventTime(std::int64_t time, std::int64_t today)
{
    using namespace std::chrono;
    const auto warsawDay = [](std::int64_t seconds) {
        const auto local = WarsawClock::ToLocal(WarsawClock::Instant{std::chrono::seconds{seconds}});
        return std::pair{year_month_day{floor<days>(local)}, hh_mm_ss{floor<std::chrono::seconds>(local - floor<days>(local))}};
    };
    const auto [day, clock] = warsawDay(time);
    wchar_t text[32];
    // Calendar days in Warsaw are compared, not a span of 24 hours. An event at 22:30 UTC on 3
    // July falls at 00:30 on 4 July there, so during 4 July it shows "00:30:00" and from 5 July
    // "2024-07-04" if the year is 2024.
    if (day == warsawDay(today).first)
        std::swprintf(text, std::size(text), L"%2.2d:%2.2d:%2.2d", static_cast<int>(clock.hours().count()),
                      static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
    else
        std::swprintf(text, std::size(text), L"%4.4d-%2.2u-%2.2u", static_cast<int>(day.year()),
                      static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return text;
}
