/*
 * Formats a double with std::to_chars, trims the digits and puts them into a caller's format. The
 * plain constructor does this once; the fitting one starts from that result and, while it is too
 * wide, tries a list of shorter forms through the same format. Digits chooses the precision for
 * display, and ToString leaves it only when a negative precision asks for the round-trip form.
 */
#include "platform/util/Number2String.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

constexpr int kMaxDecimals = 10;
constexpr int kAutoDecimals = 6;

std::wstring Widen(std::string_view digits)
{
    return std::wstring(digits.begin(), digits.end());
}

// A "-" in front of a number that rounds to zero says nothing.
std::string DropNegativeZero(std::string text)
{
    // "-0.00" becomes "0.00", while "-0.05" keeps its sign because of the 5.
    if (text.starts_with('-') && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string Fixed(double value, int decimals)
{
    // Enough for the longest result: 309 integer digits, a sign, a point and at most 10 decimals,
    // as the callers cap the precision.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return DropNegativeZero(std::string(buffer, result.ptr));
}

// Drops trailing zeros (and a bare point) while more than `keep` decimals
// remain.
std::string TrimDecimals(std::string text, int keep)
{
    const auto point = text.find('.');
    // Without a point the zeros belong to the integer part: "100" must stay as it is.
    if (point == std::string::npos)
        return text;
    // With keep 1, "12.500" ends as "12.5" and "12.000" as "12.0". With keep 0 the second loses
    // its zeros up to the point, then the point as well.
    const std::size_t minimalEnd = keep > 0 ? point + 1 + static_cast<std::size_t>(keep) : point;
    std::size_t end = text.size();
    while (end > minimalEnd && text[end - 1] == '0')
        --end;
    if (end == point + 1)
        --end;
    text.resize(end);
    return text;
}

std::string Digits(double value, int precision, int minimalPrecision)
{
    // to_chars would write "inf" or "nan" here.
    if (!std::isfinite(value))
        return std::string();
    if (precision < 0)
        return TrimDecimals(Fixed(value, kAutoDecimals), 0);
    precision = std::min(precision, kMaxDecimals);
    const std::string fixed = Fixed(value, precision);
    // The comparison uses the capped precision, so a minimal precision at or above it trims
    // nothing.
    return minimalPrecision < 0 || minimalPrecision >= precision ? fixed : TrimDecimals(fixed, minimalPrecision);
}

// One pass from left to right: "%%s" gives a literal "%s", and the inserted number is not scanned
// again. A "%" before another character, or at the end, is copied unchanged.
std::wstring ApplyFormat(std::wstring_view format, const std::wstring& number)
{
    std::wstring out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == L'%' && i + 1 < format.size() && (format[i + 1] == L's' || format[i + 1] == L'%')) {
            out += format[i + 1] == L's' ? number : L"%";
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

// The shortening steps of the fitted form, longest first.
std::vector<std::string> ShorterForms(double value, int precision)
{
    std::vector<std::string> forms;
    const int decimals = precision < 0 ? kAutoDecimals : std::min(precision, kMaxDecimals);
    for (int d = decimals - 1; d >= 0; --d)
        forms.push_back(Fixed(value, d));
    struct Scale {
        double factor;
        const char* suffix;
    };
    for (const Scale scale : {Scale{1e3, "k"}, Scale{1e6, "M"}, Scale{1e9, "G"}}) {
        // The factors rise, so once one exceeds the value the larger ones do too.
        if (std::fabs(value) < scale.factor)
            break;
        for (int d = 2; d >= 0; --d)
            forms.push_back(TrimDecimals(Fixed(value / scale.factor, d), 0) + scale.suffix);
    }
    return forms;
}

} // namespace

Number2String::Number2String(std::wstring_view format, double value, int precision, int minimalPrecision)
    : m_text(ApplyFormat(format, Widen(Digits(value, precision, minimalPrecision))))
{
}

Number2String::Number2String(std::wstring_view format, const TextMeasure& measure, int maxWidth, double value,
                             int precision, int minimalPrecision)
    : Number2String(format, value, precision, minimalPrecision)
{
    // The measured text includes the format's own characters, not just the number. Infinite and
    // NaN values keep their empty number, as there is nothing to shorten.
    if (!std::isfinite(value) || measure(m_text) <= maxWidth)
        return;
    for (const std::string& form : ShorterForms(value, precision)) {
        // The last, shortest form stands even when it does not fit.
        m_text = ApplyFormat(format, Widen(form));
        if (measure(m_text) <= maxWidth)
            return;
    }
}

std::wstring Number2String::Format(double value, int precision)
{
    return Widen(Digits(value, precision, -1));
}

std::wstring Number2String::ToString(double value, int precision)
{
    if (precision >= 0 || !std::isfinite(value))
        return Format(value, precision);
    char buffer[400];
    // Without a precision argument to_chars picks the fewest digits that still read back as the
    // same double, so 0.1 stays "0.1".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return Widen(DropNegativeZero(std::string(buffer, result.ptr)));
}
