/*
 * Fixes the inherited form to both parts, so an edit replaces the whole value or nothing.
 */
#pragma once
#include "platform/kit/PropertyGridItemDateTime.h"

// A date and time, "YYYY-MM-DD HH:MM:SS".
class PropertyGridItemDateAndTime : public PropertyGridItemDateTime {
public:
    PropertyGridItemDateAndTime(std::wstring caption, const COleDateTime& value)
        : PropertyGridItemDateTime(std::move(caption), value, Parts::DateAndTime)
    {
    }
};
