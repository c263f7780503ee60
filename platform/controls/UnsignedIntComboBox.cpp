/*
 * Reads the edit's text as an unsigned number and checks it against, or brings it between, the
 * limits.
 */
#include "platform/controls/UnsignedIntComboBox.h"

#include <algorithm>
#include <cwctype>

void UnsignedIntComboBox::SetLimits(unsigned minimum, unsigned maximum)
{
    m_min = minimum;
    // Keeps the limits in order, which std::clamp in Validate requires.
    m_max = std::max(minimum, maximum);
}

std::optional<unsigned> UnsignedIntComboBox::GetValue() const
{
    const std::wstring text = GetWindowText();
    // Ten digits are enough for 4294967295 and too few to overflow std::stoull; a ten-digit value
    // such as 5000000000 is refused below.
    if (text.empty() || text.size() > 10 || !std::ranges::all_of(text, [](wchar_t c) { return std::iswdigit(c); }))
        return std::nullopt;
    const unsigned long long value = std::stoull(text);
    if (value > 4294967295ull)
        return std::nullopt;
    return static_cast<unsigned>(value);
}

bool UnsignedIntComboBox::ValueIsCorrect() const
{
    const auto value = GetValue();
    return value && *value >= m_min && *value <= m_max;
}

void UnsignedIntComboBox::SetMinValue()
{
    SetText(std::to_wstring(m_min));
}

void UnsignedIntComboBox::Validate()
{
    const auto value = GetValue();
    if (value && (*value < m_min || *value > m_max))
        SetText(std::to_wstring(std::clamp(*value, m_min, m_max)));
}
