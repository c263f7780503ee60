/*
 * Reads a typed whole number; Accepts checks it while still wide, so narrowing to int loses
 * nothing.
 */
#include "platform/kit/PropertyGridItemNumber.h"

#include "platform/kit/PropertyGridValueText.h"

bool PropertyGridItemNumber::SetValue(const std::wstring& text)
{
    const auto value = PropertyGridValueText::ReadWhole(text);
    if (!value || !Accepts(*value))
        return false;
    m_number = static_cast<int>(*value);
    return true;
}
