#pragma once
#include "platform/core/NDateTime.h"

// One value of an alert argument: the number, the decimals it is shown with
// and the time of the data it comes from.
class AlertExprArgValue {
public:
    AlertExprArgValue() = default;
    AlertExprArgValue(const NDateTime& time, double value, int precision)
        : m_time(time), m_value(value), m_precision(precision)
    {
    }

    const NDateTime& GetTime() const { return m_time; }
    double GetValue() const { return m_value; }
    int GetPrecision() const { return m_precision; }

private:
    NDateTime m_time;
    double m_value = 0.0;
    int m_precision = 0;
};
