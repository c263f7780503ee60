/*
 * Writes a size as two whole numbers and reads it back, leaving the old size when the text does
 * not have exactly two parts that read.
 */
#include "platform/kit/PropertyGridItemSize.h"

#include "platform/kit/PropertyGridValueText.h"

#include <climits>

std::wstring PropertyGridItemSize::GetValue() const
{
    return PropertyGridValueText::Join({std::to_wstring(m_size.cx), std::to_wstring(m_size.cy)});
}

bool PropertyGridItemSize::SetValue(const std::wstring& text)
{
    const auto parts = PropertyGridValueText::Split(text);
    std::vector<long long> values;
    // The int limits make the casts below lossless; negative numbers are accepted.
    if (parts.size() != 2 || !PropertyGridValueText::ReadWholes(parts, 0, 2, INT_MIN, INT_MAX, values))
        return false;
    m_size = CSize{static_cast<int>(values[0]), static_cast<int>(values[1])};
    return true;
}
