#pragma once
#include "platform/core/Params.h"

// How far back a chart may load the finer intervals, in sessions: the
// providers keep ticks, seconds and minutes for recent weeks only.
class ChartIntervalLimits {
public:
    // True with the limit for an interval that has one.
    static bool GetDaysLimit(EInterval interval, unsigned& limit)
    {
        switch (static_cast<int>(interval)) {
        case 1:
        case 2: limit = 5; return true;
        case 3: limit = 25; return true;
        default: return false;
        }
    }
};
