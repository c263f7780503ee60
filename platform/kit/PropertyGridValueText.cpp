/*
 * Holds the text rules the typed items share for numbers, colours and lists parted by semicolons.
 * Reading drops white space around a part, then demands that the rest reads to its last character;
 * failure comes back as an empty optional or false. ReadColor rests on Split and ReadWholes, which
 * calls ReadWhole for each part. Numbers are converted by from_chars and to_chars, which ignore
 * the locale.
 */
#include "platform/kit/PropertyGridValueText.h"

#include <charconv>
#include <cmath>
#include <cwctype>

namespace {

std::wstring Trim(const std::wstring& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::iswspace(text[begin]))
        ++begin;
    while (end > begin && std::iswspace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// Numbers are plain ASCII; anything else does not read.
std::optional<std::string> Narrow(const std::wstring& text)
{
    std::string narrow;
    for (wchar_t character : Trim(text)) {
        // Past this check the cast to char loses nothing.
        if (character > 0x7F)
            return std::nullopt;
        narrow.push_back(static_cast<char>(character));
    }
    // With blank text refused here, ReadWhole may call front().
    if (narrow.empty())
        return std::nullopt;
    return narrow;
}

} // namespace

std::optional<long long> PropertyGridValueText::ReadWhole(const std::wstring& text)
{
    const auto narrow = Narrow(text);
    if (!narrow)
        return std::nullopt;
    // from_chars takes a minus sign but no plus, so a leading plus is skipped: "+5" reads as 5.
    const char* begin = narrow->data() + (narrow->front() == '+' ? 1 : 0);
    long long value = 0;
    const auto [end, error] = std::from_chars(begin, narrow->data() + narrow->size(), value);
    // from_chars stops without an error at the first character it cannot use, so "12a" gives 12;
    // comparing the end refuses it. A number too big for long long sets the error.
    if (error != std::errc() || end != narrow->data() + narrow->size())
        return std::nullopt;
    return value;
}

std::optional<double> PropertyGridValueText::ReadReal(const std::wstring& text)
{
    auto narrow = Narrow(text);
    if (!narrow)
        return std::nullopt;
    // A comma is the Polish decimal mark.
    for (char& character : *narrow)
        if (character == ',')
            character = '.';
    double value = 0;
    const auto [end, error] = std::from_chars(narrow->data(), narrow->data() + narrow->size(), value);
    // from_chars also reads "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || end != narrow->data() + narrow->size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::wstring PropertyGridValueText::WriteReal(double value)
{
    char buffer[64];
    // Without a format or precision this writes the shortest text that reads back as the same
    // double. No terminating null is written, so the string is built from the two pointers.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::wstring(buffer, end) : std::wstring();
}

std::vector<std::wstring> PropertyGridValueText::Split(const std::wstring& text)
{
    std::vector<std::wstring> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t separator = text.find(L';', start);
        // For the last part separator is npos, and the huge length makes substr stop at the end of
        // the text. Empty parts are kept: "a;;b" gives three, and an empty text gives one.
        parts.push_back(Trim(text.substr(start, separator - start)));
        if (separator == std::wstring::npos)
            return parts;
        start = separator + 1;
    }
}

std::wstring PropertyGridValueText::Join(const std::vector<std::wstring>& parts)
{
    std::wstring text;
    // No separator is added while the text is still empty, so empty parts at the front leave no
    // trace.
    for (const std::wstring& part : parts)
        text += (text.empty() ? L"" : L"; ") + part;
    return text;
}

std::wstring PropertyGridValueText::WriteColor(COLORREF color)
{
    return Join({std::to_wstring(GetRValue(color)), std::to_wstring(GetGValue(color)), std::to_wstring(GetBValue(color))});
}

std::optional<COLORREF> PropertyGridValueText::ReadColor(const std::wstring& text)
{
    const auto parts = Split(text);
    std::vector<long long> channels;
    // The limits of 0 to 255 let the casts below keep each channel whole.
    if (parts.size() != 3 || !ReadWholes(parts, 0, 3, 0, 255, channels))
        return std::nullopt;
    return RGB(static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
               static_cast<std::uint8_t>(channels[2]));
}

bool PropertyGridValueText::ReadWholes(const std::vector<std::wstring>& parts, std::size_t first, std::size_t count,
                                       long long low, long long high, std::vector<long long>& out)
{
    if (parts.size() < first + count)
        return false;
    for (std::size_t i = first; i < first + count; ++i) {
        const auto value = ReadWhole(parts[i]);
        if (!value || *value < low || *value > high)
            return false;
        // Values are appended, so callers that index from 0 pass an empty vector; after a failure
        // it may hold the values read before it.
        out.push_back(*value);
    }
    return true;
}
