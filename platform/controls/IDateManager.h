#pragma once
#include "platform/core/NDateTime.h"

// What a date picker asks of its owner: the date it starts at and the days
// that may be picked (whole days, first and last included).
class IDateManager {
public:
    virtual ~IDateManager() = default;
    virtual NDateTime GetDate() const = 0;
    virtual NDateTime GetFirstAllowed() const = 0;
    virtual NDateTime GetLastAllowed() const = 0;
};
