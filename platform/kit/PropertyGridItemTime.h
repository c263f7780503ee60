#pragma once
#include "platform/kit/PropertyGridItemDateTime.h"

// A time of day, with or without its seconds.
class PropertyGridItemTime : public PropertyGridItemDateTime {
public:
    PropertyGridItemTime(std::wstring caption, const COleDateTime& value, bool withSeconds)
        : PropertyGridItemDateTime(std::move(caption), value, withSeconds ? Parts::TimeToSeconds : Parts::TimeToMinutes)
    {
    }
};
