/*
 * Holds a percent edit's text and the number behind it together: SetValue stores the permitted
 * value in m_shown and writes the text, and GetLevelValue falls back on m_shown when the text does
 * not parse.
 */
#include "charttools/FiboLevelEditControl.h"

#include <algorithm>

namespace {

std::wstring WithoutPercent(std::wstring text)
{
    std::erase(text, L'%');
    return text;
}

} // namespace

void FiboLevelEditControl::SetValue(double value, int precision)
{
    // Limited before formatting: with negatives off, -5 is both shown and remembered as 0.
    m_shown = Allowed(value);
    std::wstring text = Format(m_shown, precision);
    if (!HasFocus())
        text += L'%';
    SetWindowText(text);
}

std::optional<double> FiboLevelEditControl::GetValue() const
{
    return Parse(WithoutPercent(GetWindowText()));
}

double FiboLevelEditControl::GetLevelValue() const
{
    const std::optional<double> typed = GetValue();
    return typed ? Allowed(*typed) : m_shown;
}

void FiboLevelEditControl::OnSetFocus(Wnd* other)
{
    SetWindowText(WithoutPercent(GetWindowText()));
    DoubleEditCtrl::OnSetFocus(other);
}

void FiboLevelEditControl::OnKillFocus(Wnd* other)
{
    // The focus is already elsewhere, so the '%' comes back.
    SetValue(GetLevelValue(), kDecimals);
    DoubleEditCtrl::OnKillFocus(other);
}
