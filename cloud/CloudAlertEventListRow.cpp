#include "cloud/CloudAlertEventListRow.h"

#include "alerts/AlertTexts.h"
#include "platform/util/Number2String.h"

#include <ctime>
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
    case 3: return FormatEventTime(m_time, static_cast<std::int64_t>(std::time(nullptr)));
    default: return {};
    }
}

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
    if (column == 2)
        return Number2String::Format(m_value, m_precision);
    if (column >= 0 && column <= 3)
        return GetCellText(column);
    return {};
}

std::wstring CloudAlertEventListRow::FormatEventTime(std::int64_t time, std::int64_t today)
{
    const std::time_t eventTime = static_cast<std::time_t>(time);
    const std::time_t now = static_cast<std::time_t>(today);
    std::tm event{};
    std::tm current{};
    const bool eventOk = localtime_r(&eventTime, &event) != nullptr;
    const bool nowOk = localtime_r(&now, &current) != nullptr;
    wchar_t text[32];
    if (eventOk && nowOk && event.tm_year == current.tm_year && event.tm_yday == current.tm_yday) {
        std::swprintf(text, std::size(text), L"%2.2d:%2.2d:%2.2d", event.tm_hour, event.tm_min, event.tm_sec);
    } else if (eventOk) {
        std::swprintf(text, std::size(text), L"%4.4d-%2.2d-%2.2d", event.tm_year + 1900, event.tm_mon + 1,
                      event.tm_mday);
    } else {
        std::swprintf(text, std::size(text), L"%4.4d-%2.2d-%2.2d", 0, 0, 0);
    }
    return text;
}
