#pragma once
#include "platform/kit/PropertyGridItem.h"
#include "platform/util/COleDateTime.h"

// A date-time value edited in one of its forms: the date "YYYY-MM-DD", the
// time "HH:MM" or "HH:MM:SS", or both. Editing one part keeps the other.
class PropertyGridItemDateTime : public PropertyGridItem {
public:
    enum class Parts { Date, TimeToMinutes, TimeToSeconds, DateAndTime };

    PropertyGridItemDateTime(std::wstring caption, const COleDateTime& value, Parts parts)
        : PropertyGridItem(std::move(caption)), m_dateTime(value), m_parts(parts)
    {
    }

    const COleDateTime& GetDateTime() const { return m_dateTime; }
    std::wstring GetValue() const override;
    bool SetValue(const std::wstring& text) override;

private:
    COleDateTime m_dateTime;
    Parts m_parts;
};
