#pragma once

// One level of a Fibonacci drawing: its value in percent and whether it
// is shown.
class FiboLevel {
public:
    FiboLevel(double value, int enabled) : m_value(value), m_enabled(enabled) {}

    double Value() const { return m_value; }
    void Value(double value) { m_value = value; }
    int Enabled() const { return m_enabled; }
    void Enabled(int enabled) { m_enabled = enabled; }

    bool operator==(const FiboLevel&) const = default;

private:
    double m_value;
    int m_enabled;
};
