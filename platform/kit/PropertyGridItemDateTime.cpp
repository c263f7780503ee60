/*
 * Turns a date-time value into text and back in the form m_parts selects. SetValue starts from the
 * fields of the current value, overwrites those the text gives and builds a new value from all of
 * them, which is how the part not shown survives. The stored value is replaced only after the text
 * has read and the new value is valid.
 */
#include "platform/kit/PropertyGridItemDateTime.h"

#include <cstdio>
#include <cwchar>

namespace {

// The defaults are midnight on 30 December 1899, the zero point of OLE dates; they stand in when
// the stored value is not valid.
struct Fields {
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
};

Fields FieldsOf(const COleDateTime& value)
{
    if (value.GetStatus() != COleDateTime::valid)
        return {};
    return {value.GetYear(), value.GetMonth(), value.GetDay(), value.GetHour(), value.GetMinute(), value.GetSecond()};
}

bool ReadDate(const wchar_t* text, Fields& fields)
{
    // %n stores how many characters were used and does not count in the result. "2024-05-01x"
    // fills three fields, but text[used] is 'x' and not the end, so it is refused.
    int used = 0;
    return std::swscanf(text, L"%4d-%2d-%2d%n", &fields.year, &fields.month, &fields.day, &used) == 3 &&
           text[used] == L'\0';
}

bool ReadTime(const wchar_t* text, Fields& fields, bool seconds)
{
    int used = 0;
    if (seconds)
        return std::swscanf(text, L"%2d:%2d:%2d%n", &fields.hour, &fields.minute, &fields.second, &used) == 3 &&
               text[used] == L'\0';
    // This form drops the stored seconds: 10:15:42 edited to "10:20" becomes 10:20:00.
    fields.second = 0;
    return std::swscanf(text, L"%2d:%2d%n", &fields.hour, &fields.minute, &used) == 2 && text[used] == L'\0';
}

} // namespace

std::wstring PropertyGridItemDateTime::GetValue() const
{
    const Fields f = FieldsOf(m_dateTime);
    wchar_t text[40];
    switch (m_parts) {
    case Parts::Date:
        std::swprintf(text, 40, L"%04d-%02d-%02d", f.year, f.month, f.day);
        break;
    case Parts::TimeToMinutes:
        std::swprintf(text, 40, L"%02d:%02d", f.hour, f.minute);
        break;
    case Parts::TimeToSeconds:
        std::swprintf(text, 40, L"%02d:%02d:%02d", f.hour, f.minute, f.second);
        break;
    case Parts::DateAndTime:
        std::swprintf(text, 40, L"%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day, f.hour, f.minute, f.second);
        break;
    }
    return text;
}

bool PropertyGridItemDateTime::SetValue(const std::wstring& text)
{
    Fields f = FieldsOf(m_dateTime);
    bool read = false;
    switch (m_parts) {
    case Parts::Date:
        read = ReadDate(text.c_str(), f);
        break;
    case Parts::TimeToMinutes:
    case Parts::TimeToSeconds:
        read = ReadTime(text.c_str(), f, m_parts == Parts::TimeToSeconds);
        break;
    case Parts::DateAndTime: {
        // The first space parts date from time, so a text that begins with one fails on its empty
        // date half.
        const std::size_t space = text.find(L' ');
        read = space != std::wstring::npos && ReadDate(text.substr(0, space).c_str(), f) &&
               ReadTime(text.substr(space + 1).c_str(), f, true);
        break;
    }
    }
    if (!read)
        return false;
    // The patterns check only the shape; a month of 13 gets this far and is refused by the status.
    const COleDateTime value(f.year, f.month, f.day, f.hour, f.minute, f.second);
    if (value.GetStatus() != COleDateTime::valid)
        return false;
    m_dateTime = value;
    return true;
}
