/*
 * Turns the text of XML elements into numbers and back, and escapes text for requests. The Read
 * functions look a child up by name and pass its text to the parsers, which report no errors: text
 * without a number gives 0.
 */
#include "cloud/CloudXml.h"

#include <charconv>
#include <climits>
#include <cwctype>

namespace CloudXml {

// Skips leading white space, takes one sign and stops at the first non-digit, so " -12abc" gives
// -12.
int ParseInt(const std::wstring& text)
{
    std::size_t position = 0;
    while (position < text.size() && std::iswspace(text[position]))
        ++position;
    bool negative = false;
    if (position < text.size() && (text[position] == L'-' || text[position] == L'+'))
        negative = text[position++] == L'-';
    long long value = 0;
    for (; position < text.size() && text[position] >= L'0' && text[position] <= L'9'; ++position) {
        value = value * 10 + (text[position] - L'0');
        // Holding the value at INT_MAX + 1 stops long digit runs from overflowing, yet leaves room
        // for INT_MIN: "-2147483648" comes out exact, "2147483648" becomes INT_MAX.
        if (value > INT_MAX)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    value = negative ? -value : value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

double ParseDouble(const std::wstring& text)
{
    std::string narrow;
    for (wchar_t c : text) {
        if (c > 0x7F)
            break;
        narrow += static_cast<char>(c);
    }
    const char* begin = narrow.data();
    const char* end = begin + narrow.size();
    // from_chars accepts neither leading white space nor '+', so both are skipped first.
    while (begin < end && (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r'))
        ++begin;
    if (begin < end && *begin == '+')
        ++begin;
    double value = 0.0;
    const auto result = std::from_chars(begin, end, value);
    // A number out of double's range also gives 0.0.
    return result.ec == std::errc() ? value : 0.0;
}

std::wstring FormatDouble(double value)
{
    // The largest double has 309 digits before the point; with sign, point and six decimals that
    // is 317 characters.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return std::wstring(buffer, result.ptr);
}

// A missing element leaves value untouched, so a caller's default survives.
bool ReadInt(const XmlElement& element, const std::wstring& name, int& value)
{
    std::wstring text;
    if (!element.FindText(name, text))
        return false;
    value = ParseInt(text);
    return true;
}

bool ReadDouble(const XmlElement& element, const std::wstring& name, double& value)
{
    std::wstring text;
    if (!element.FindText(name, text))
        return false;
    value = ParseDouble(text);
    return true;
}

bool ReadText(const XmlElement& element, const std::wstring& name, std::wstring& value)
{
    return element.FindText(name, value);
}

std::wstring Escape(const std::wstring& text)
{
    std::wstring escaped;
    // One pass over the source, so the '&' of an added entity is not escaped again.
    for (wchar_t c : text) {
        switch (c) {
        case L'&': escaped += L"&amp;"; break;
        case L'<': escaped += L"&lt;"; break;
        case L'>': escaped += L"&gt;"; break;
        case L'"': escaped += L"&quot;"; break;
        case L'\'': escaped += L"&apos;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace CloudXml
