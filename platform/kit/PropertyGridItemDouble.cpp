/*
 * Writes the number with WriteReal and passes that through PolishNumber; reading goes through
 * ReadReal, and a text it refuses leaves the number unchanged.
 */
#include "platform/kit/PropertyGridItemDouble.h"

#include "platform/kit/PropertyGridValueText.h"
#include "platform/util/PolishNumber.h"

std::wstring PropertyGridItemDouble::GetValue() const
{
    return PolishNumber::FromPointText(PropertyGridValueText::WriteReal(m_number));
}

bool PropertyGridItemDouble::SetValue(const std::wstring& text)
{
    const auto value = PropertyGridValueText::ReadReal(text);
    if (!value)
        return false;
    m_number = *value;
    return true;
}
