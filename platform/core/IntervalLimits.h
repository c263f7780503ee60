#pragma once
#include "platform/core/Params.h"

// How many intervals may make one bar.
class IntervalLimits {
public:
    // The largest multiplicity of the interval; 1 for a value that is no
    // interval.
    static unsigned GetLimitMultiplicity(EInterval interval);
};
