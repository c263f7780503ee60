#pragma once
#include "plugins/simprovider/SimRandom.h"

// A log-scale deviation that wanders with a daily volatility and is pulled
// back towards zero, so that it typically stays within `maxDrift` (an
// Ornstein-Uhlenbeck process, stepped exactly, so any gap is one stable step).
class MeanRevertingWalk {
public:
    MeanRevertingWalk(double dailyVolatility, double maxDrift);

    double Value() const { return m_value; }
    void Set(double value) { m_value = value; }
    // `volatilityScale` speeds the walk up without widening its range.
    void Step(double seconds, double volatilityScale, SimRandom& random);

private:
    double m_dailyVolatility;
    double m_maxDrift;
    double m_value = 0.0;
};
