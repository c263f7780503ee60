/*
 * Keeps an edit of digits as text and parses it anew whenever its value or validity is asked for.
 */
#include "platform/controls/NumberEditCtrl.h"

#include "platform/ui/DialogStyles.h"

#include <algorithm>
#include <cwctype>

int NumberEditCtrl::OnCreate()
{
    ModifyStyle(0, ES_NUMBER);
    return EditCtrl::OnCreate();
}

void NumberEditCtrl::SetLimits(unsigned minimum, unsigned maximum)
{
    m_min = std::min(minimum, maximum);
    m_max = std::max(minimum, maximum);
}

void NumberEditCtrl::SetValue(unsigned value)
{
    SetWindowText(std::to_wstring(value));
}

bool NumberEditCtrl::ParseValue(unsigned long long& value) const
{
    const std::wstring& text = GetWindowText();
    if (text.empty())
        return false;
    // Larger than the greatest unsigned, so an overlong number still fails the upper limit, yet
    // small enough that ten times it plus 9 cannot overflow 64 bits.
    constexpr unsigned long long kSaturated = 1ull << 40;
    value = 0;
    for (wchar_t c : text) {
        if (!std::iswdigit(c))
            return false;
        value = std::min(value * 10 + static_cast<unsigned>(c - L'0'), kSaturated);
    }
    return true;
}

unsigned NumberEditCtrl::GetValue() const
{
    unsigned long long value = 0;
    // A typed 0, an empty text and a number too large for unsigned all give 0; IsValueValid tells
    // them apart as far as the limits do.
    return ParseValue(value) && value <= 4294967295ull ? static_cast<unsigned>(value) : 0;
}

bool NumberEditCtrl::IsValueValid() const
{
    unsigned long long value = 0;
    return ParseValue(value) && value >= m_min && value <= m_max;
}

bool NumberEditCtrl::CheckCorrectness()
{
    if (IsValueValid())
        return true;
    unsigned long long value = 0;
    // With limits 5 to 100, a typed 250 becomes 100, 2 becomes 5, and an empty text becomes 5.
    SetValue(ParseValue(value) ? static_cast<unsigned>(std::clamp<unsigned long long>(value, m_min, m_max)) : m_min);
    return false;
}
