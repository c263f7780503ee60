#pragma once
#include "platform/core/Params.h"

#include <string>

// How many intervals may make one bar.
class IntervalLimits {
public:
    // The largest multiplicity of the interval; 1 for a value that is no
    // interval.
    static unsigned GetLimitMultiplicity(EInterval interval);

    // The most sessions a chart's range may count (some eighty years): a
    // larger count reaches before any calendar the program can show.
    static constexpr unsigned kMaxSessions = 20000;
    // The message that refuses a session count above `maximum`.
    static std::wstring SessionsOutOfRangeText(unsigned maximum);
};
