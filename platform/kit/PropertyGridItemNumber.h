#pragma once
#include "platform/kit/PropertyGridItem.h"

#include <climits>

// A whole number within the 32-bit range.
class PropertyGridItemNumber : public PropertyGridItem {
public:
    PropertyGridItemNumber(std::wstring caption, int value) : PropertyGridItem(std::move(caption)), m_number(value) {}

    int GetNumber() const { return m_number; }
    void SetNumber(int value) { m_number = value; }
    std::wstring GetValue() const override { return std::to_wstring(m_number); }
    bool SetValue(const std::wstring& text) override;

protected:
    // The range a typed number must keep to.
    virtual bool Accepts(long long value) const { return value >= INT_MIN && value <= INT_MAX; }

private:
    int m_number;
};
