/*
 * Fixes the inherited form to the date, so an edit keeps the stored time of day.
 */
#pragma once
#include "platform/kit/PropertyGridItemDateTime.h"

// A date, "YYYY-MM-DD".
class PropertyGridItemDate : public PropertyGridItemDateTime {
public:
    PropertyGridItemDate(std::wstring caption, const COleDateTime& value)
        : PropertyGridItemDateTime(std::move(caption), value, Parts::Date)
    {
    }
};
