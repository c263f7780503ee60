#pragma once
#include <string>

class Settings;

// A constant operand of an alert expression.
class ConstArgumentValue {
public:
    double GetValue() const { return m_value; }
    // Decimals shown; never used in comparisons.
    unsigned GetPrecision() const { return m_precision; }
    // Set while the operand is this constant.
    bool IsConstant() const { return m_isConstant; }
    void Set(double value, unsigned precision);
    void SetConstant(bool isConstant) { m_isConstant = isConstant; }

    // "ConstArgValue" and "ConstArgPrecision".
    void Serialize(Settings& node) const;
    // Reads both keys and marks the operand a constant.
    // False when the value does not read (left out of the file): the value
    // is then 0, which the user never gave.
    bool Unserialize(const Settings& node);
    // "\t\tValue\n\t\t<value as %g>\n".
    void LogAlertsState(std::wstring& out) const;

private:
    double m_value = 0.0;
    unsigned m_precision = 0;
    bool m_isConstant = false;
};
