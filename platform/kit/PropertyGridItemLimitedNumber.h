#pragma once
#include "platform/kit/PropertyGridItemNumber.h"

// A whole number between a smallest and a greatest value; with spin
// buttons, Up and Down on the selected item step it by one within them.
class PropertyGridItemLimitedNumber : public PropertyGridItemNumber {
public:
    PropertyGridItemLimitedNumber(std::wstring caption, int value, int minimum, int maximum, bool spinButtons)
        : PropertyGridItemNumber(std::move(caption), value), m_minimum(minimum), m_maximum(maximum),
          m_spinButtons(spinButtons)
    {
    }

    int GetMinimum() const { return m_minimum; }
    int GetMaximum() const { return m_maximum; }
    bool HasSpinButtons() const { return m_spinButtons; }
    bool OnChar(unsigned character) override;

protected:
    bool Accepts(long long value) const override { return value >= m_minimum && value <= m_maximum; }

private:
    int m_minimum;
    int m_maximum;
    bool m_spinButtons;
};
