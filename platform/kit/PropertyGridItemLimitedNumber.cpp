/*
 * Steps the number on '+' and '-', and uses up those characters even when a limit stops the step.
 */
#include "platform/kit/PropertyGridItemLimitedNumber.h"

bool PropertyGridItemLimitedNumber::OnChar(unsigned character)
{
    if (!m_spinButtons || IsReadOnly() || (character != L'+' && character != L'-'))
        return false;
    // Added as long long, since INT_MAX + 1 would overflow an int before Accepts could refuse it.
    const long long next = static_cast<long long>(GetNumber()) + (character == L'+' ? 1 : -1);
    if (Accepts(next)) {
        SetNumber(static_cast<int>(next));
        OnValueChanged();
    }
    return true;
}
