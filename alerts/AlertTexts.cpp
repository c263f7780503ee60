/*
 * Turns alerts, values, times and operators into the strings shown or sent to the user, keeping no
 * state between calls. Numbers go through FormatValueText and so through PolishNumber, except in
 * FormatNumberG, which keeps the C form. The mail texts join the side, the alert's name, its
 * associated argument and the value, and the body adds the date and time.
 */
#include "alerts/AlertTexts.h"

#include "alerts/BLAlert.h"
#include "platform/core/AlertExprArgDesc.h"
#include "platform/core/AlertExprArgValue.h"
#include "platform/core/PluginBase.h"
#include "platform/util/Number2String.h"
#include "platform/util/PolishNumber.h"

#include <array>
#include <charconv>
#include <cwchar>

namespace {

constexpr std::size_t kShortNameLength = 16;

std::wstring SideText(int side)
{
    return side == 1 ? L"kupno" : L"sprzedaż";
}

} // namespace

// As "%g" prints in the C locale, whatever locale the process runs in.
std::wstring FormatNumberG(double value)
{
    // Six significant digits with sign and exponent, as in "-1.23457e+308", fit easily in 64
    // characters, so the result's error code is not examined. to_chars writes no terminator, hence
    // the string is built up to result.ptr.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 6);
    return std::wstring(buffer.data(), result.ptr);
}

std::wstring FormatValueText(double value, int precision)
{
    return PolishNumber::Format(value, precision);
}

std::wstring FormatArgValueText(const AlertExprArgValue& value)
{
    return FormatValueText(value.GetValue(), value.GetPrecision());
}

std::wstring FormatAlertValue(int precision, double value)
{
    // The markers are compared exactly, which works because both are whole numbers a double holds
    // without rounding; -20.5 is formatted as an ordinary value.
    if (value == -100.0)
        return L"PKC";
    if (value == -20.0)
        return L"PCR";
    return FormatValueText(value, precision);
}

std::wstring FormatDateText(const NDateTime& time)
{
    std::array<wchar_t, 32> buffer{};
    // The precision pads with zeros, so 5 March 2024 becomes "2024-03-05".
    std::swprintf(buffer.data(), buffer.size(), L"%4.4d-%2.2d-%2.2d", time.GetYear(), time.GetMonth(), time.GetDay());
    return buffer.data();
}

// Digit by digit: every fired alert's history row takes one. A time of day
// has two digits in each field.
std::wstring FormatTimeText(const NDateTime& time)
{
    std::wstring text = L"00:00:00";
    const int fields[] = {time.GetHour(), time.GetMinute(), time.GetSecond()};
    for (std::size_t i = 0; i < 3; ++i) {
        // Field i starts at position 3 × i, which leaves the colons at 2 and 5 untouched: minute 7
        // writes '0' at 3 and '7' at 4.
        text[3 * i] = static_cast<wchar_t>(L'0' + fields[i] / 10);
        text[3 * i + 1] = static_cast<wchar_t>(L'0' + fields[i] % 10);
    }
    return text;
}

std::wstring FormatAlertMailSubject(int side, const BLAlert& alert, int precision, double value)
{
    const AlertExprArgDesc& argument = alert.GetAssociatedArg();
    return alert.GetProps().Name + L"(" + SideText(side) + L"): " + argument.GetArgumentName() + L" " +
           argument.GetArgumentDescription() + L" = " + FormatValueText(value, precision);
}

std::wstring FormatAlertMailBody(const NDateTime& time, int side, const BLAlert& alert, int precision,
                                 double value)
{
    const AlertExprArgDesc& argument = alert.GetAssociatedArg();
    return L"Wygenerowano alert " + SideText(side) + L"\nAlert: " + alert.GetProps().Name + L"\nInstrument: " +
           argument.GetArgumentName() + L"\n" + argument.GetArgumentDescription() + L": " +
           FormatValueText(value, precision) + L"\nCzas wygenerowania: " + FormatDateText(time) + L"  " +
           FormatTimeText(time) + L"\nWygenerowano w programie Valmoro4";
}

std::wstring FormatArgumentNameText(const std::wstring& argumentName, bool editable)
{
    if (editable)
        return argumentName;
    std::wstring text = argumentName;
    // A 16 character name stays whole; one of 20 keeps its first 16 and gets the dots.
    if (text.size() > kShortNameLength)
        text = text.substr(0, kShortNameLength) + L"...";
    return text + L"  (Instrument nie jest już notowany na giełdzie)";
}

std::wstring GetCompareOperatorText(unsigned compareOperator)
{
    // The order is the operator numbering itself: the rows' menu passes its indexes here, so
    // moving an entry would relabel existing conditions.
    static const std::array<const wchar_t*, 6> texts{L">", L">=", L"<", L"<=", L"==", L"<>"};
    return compareOperator < texts.size() ? texts[compareOperator] : L"";
}

std::wstring FormatArgumentText(const AlertExprArgDesc& argument)
{
    return argument.GetArgumentName() + L" " + argument.GetArgumentDescription();
}

int ShowAlertError(const std::wstring& text)
{
    return PluginBase::ShowMessage(L"", text, 16);
}
