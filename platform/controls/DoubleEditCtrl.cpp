/*
 * Converts between the edit's text and a double. SetValue goes through Format, which writes a
 * decimal point and hands the text to PolishNumber; GetValue goes through Parse, which undoes the
 * grouping and the comma before wcstod reads it.
 */
#include "platform/controls/DoubleEditCtrl.h"

#include "platform/util/PolishNumber.h"

#include <cmath>
#include <cwchar>
#include <string>

void DoubleEditCtrl::SetValue(double value, int precision)
{
    SetWindowText(Format(value, precision));
}

std::optional<double> DoubleEditCtrl::GetValue() const
{
    return Parse(GetWindowText());
}

std::wstring DoubleEditCtrl::Filter(const std::wstring& text) const
{
    std::wstring filtered = EditCtrl::Filter(text);
    if (!m_negativeAllowed)
        std::erase(filtered, L'-');
    return filtered;
}

std::optional<double> DoubleEditCtrl::Parse(const std::wstring& text)
{
    std::wstring number;
    for (const wchar_t character : text) {
        if (character == L' ' || character == L'\u00A0')
            continue;   // thousands separators
        // "1 234,5" becomes "1234.5".
        number += character == L',' ? L'.' : character;
    }
    if (number.empty())
        return std::nullopt;
    // wcstod follows the C locale unless the program changed it: the '.'
    // written above is what it reads.
    wchar_t* end = nullptr;
    const double value = std::wcstod(number.c_str(), &end);
    // The whole text must be read: "12abc" stops after 12 and "1.234,5" at its second point, so
    // both give nothing. The finite check turns away "inf", "nan" and overflows such as "1e999".
    if (end != number.c_str() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::wstring DoubleEditCtrl::Format(double value, int precision)
{
    wchar_t text[64];
    // With precision 2, 1234.5 gives "1234.50"; with -1, fifteen significant digits without
    // trailing zeros show 0.1 + 0.2 as "0.3".
    if (precision >= 0)
        std::swprintf(text, 64, L"%.*f", precision, value);
    else
        std::swprintf(text, 64, L"%.15g", value);
    return PolishNumber::FromPointText(text);
}
