#pragma once
#include "platform/kit/PropertyGridItem.h"

// A real number; a comma reads as the decimal mark.
class PropertyGridItemDouble : public PropertyGridItem {
public:
    PropertyGridItemDouble(std::wstring caption, double value) : PropertyGridItem(std::move(caption)), m_number(value) {}

    double GetDouble() const { return m_number; }
    std::wstring GetValue() const override;
    bool SetValue(const std::wstring& text) override;

private:
    double m_number;
};
