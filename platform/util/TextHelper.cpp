/*
 * Converts text between UTF-8, UTF-16 and wide strings holding one code point per character, and
 * provides case mapping, trimming and number parsing. The UTF-8 readers share one strict decoder
 * and differ in how they treat an error: FromUtf8 puts U+FFFD in its place, while TryFromUtf8 and
 * IsValidUtf8 refuse the text. The writers replace anything that is not a Unicode scalar value
 * with U+FFFD. Case conversion and caseless comparison go through the same per-character mapping.
 */
#include "platform/util/TextHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <type_traits>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// How many bytes from the start are ASCII, eight at a time: most text is.
std::size_t AsciiPrefix(std::string_view s)
{
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, s.data() + i, 8);
        // The mask picks the top bit of each of the eight bytes, which is set only outside ASCII.
        // The byte loop below then finds the exact place and handles a tail shorter than eight.
        if (word & 0x8080808080808080ULL)
            break;
    }
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80)
        ++i;
    return i;
}

bool IsScalarValue(char32_t cp)
{
    return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

struct Decoded {
    char32_t cp;
    std::size_t length;   // bytes consumed; on error the length of the bad prefix
    bool ok;
};

// Decodes one sequence at `i`. The allowed range of the second byte rules out
// overlong forms, surrogates and code points above U+10FFFF in one check.
Decoded DecodeUtf8(std::string_view s, std::size_t i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80)
        return {b0, 1, true};
    int need = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        // E0 followed by less than A0 would be an overlong form, and ED followed by more than 9F a
        // surrogate.
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        // F0 followed by less than 90 would be overlong, and F4 followed by more than 8F would
        // pass U+10FFFF.
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return {kReplacement, 1, false};
    }
    // Keeps the payload bits of the lead byte: five, four or three for one, two or three following
    // bytes. C5 82 gives 5, then 5 * 64 + 2 = 0x142, the letter ł.
    char32_t cp = b0 & (0x3F >> need);
    for (int k = 1; k <= need; ++k) {
        if (i + k >= s.size())
            return {kReplacement, static_cast<std::size_t>(k), false};
        const auto b = static_cast<unsigned char>(s[i + k]);
        // The offending byte is not consumed, as it may start a sequence of its own: E2 82 41
        // gives one U+FFFD and then "A".
        if (b < lo || b > hi)
            return {kReplacement, static_cast<std::size_t>(k), false};
        // Only the second byte has a narrowed range; later ones may be anything from 80 to BF.
        lo = 0x80;
        hi = 0xBF;
        cp = (cp << 6) | (b & 0x3F);
    }
    return {cp, static_cast<std::size_t>(need + 1), true};
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (!IsScalarValue(cp))
        cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Case pairs of Latin-1, Latin Extended-A (all Polish letters) and basic
// Cyrillic, so case mapping works whatever the process locale is. Other
// letters go to the C library.
enum class Case { Upper, Lower };

bool InRange(wchar_t c, wchar_t first, wchar_t last) { return c >= first && c <= last; }

// Blocks where upper and lower case letters alternate; `upperParity` is the
// parity of the upper case letter.
struct AlternatingBlock {
    wchar_t first;
    wchar_t last;
    int upperParity;
};

// The gaps between blocks are letters that do not fit the pattern, such as the dotted and dotless
// i at 0x130 and 0x131, and the parity flips at 0x139 and 0x179.
constexpr AlternatingBlock kAlternating[] = {
    {0x0100, 0x012F, 0}, {0x0132, 0x0137, 0}, {0x0139, 0x0148, 1},
    {0x014A, 0x0177, 0}, {0x0179, 0x017E, 1},
};

wchar_t MapCase(wchar_t c, Case to)
{
    const bool up = to == Case::Upper;
    if (c < 0x80) {
        if (up && InRange(c, L'a', L'z')) return c - 0x20;
        if (!up && InRange(c, L'A', L'Z')) return c + 0x20;
        return c;
    }
    // 0xF7 and 0xD7 are the division and multiplication signs, which sit among the letters but
    // have no case.
    if (up && InRange(c, 0xE0, 0xFE) && c != 0xF7) return c - 0x20;
    if (!up && InRange(c, 0xC0, 0xDE) && c != 0xD7) return c + 0x20;
    // The capital of ÿ lies outside Latin-1, so the fixed distance of 0x20 does not apply.
    if (up && c == 0xFF) return 0x178;
    if (!up && c == 0x178) return 0xFF;
    for (const auto& block : kAlternating) {
        if (!InRange(c, block.first, block.last))
            continue;
        // Ł is 0x141, odd in a block whose capitals are odd, so it is upper case and its small
        // letter is 0x142.
        const bool isUpper = (c & 1) == block.upperParity;
        if (up && !isUpper) return c - 1;
        if (!up && isUpper) return c + 1;
        return c;
    }
    if (up && InRange(c, 0x430, 0x44F)) return c - 0x20;
    if (!up && InRange(c, 0x410, 0x42F)) return c + 0x20;
    // The Cyrillic letters such as ё lie 0x50 from their capitals, not 0x20 like the main
    // alphabet.
    if (up && InRange(c, 0x450, 0x45F)) return c - 0x50;
    if (!up && InRange(c, 0x400, 0x40F)) return c + 0x50;
    return static_cast<wchar_t>(up ? std::towupper(static_cast<wint_t>(c))
                                   : std::towlower(static_cast<wint_t>(c)));
}

std::wstring MapText(std::wstring_view text, Case to)
{
    // Each character maps to exactly one character, so the length never changes.
    std::wstring out(text);
    for (auto& c : out)
        c = MapCase(c, to);
    return out;
}

} // namespace

std::string TextHelper::ToUtf8(std::wstring_view text)
{
    std::size_t ascii = 0;
    // The unsigned cast keeps a negative wchar_t from passing as ASCII.
    while (ascii < text.size() && static_cast<std::make_unsigned_t<wchar_t>>(text[ascii]) < 0x80)
        ++ascii;
    std::string out(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(ascii));
    if (ascii == text.size())
        return out;
    // Room for the worst case: one byte for each leading ASCII character and four for each one
    // after it.
    out.reserve(text.size() + (text.size() - ascii) * 3);
    for (wchar_t c : text.substr(ascii))
        AppendUtf8(out, static_cast<char32_t>(c));
    return out;
}

std::wstring TextHelper::FromUtf8(std::string_view text)
{
    std::size_t i = AsciiPrefix(text);
    if (i == text.size())
        return std::wstring(text.begin(), text.end());
    // Never more characters than bytes: one allocation, cut to length last.
    std::wstring out(text.size(), L'\0');
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(i), out.begin());
    std::size_t length = i;
    while (i < text.size()) {
        const Decoded d = DecodeUtf8(text, i);
        // A bad prefix also yields a single character for at least one byte, so `length` cannot
        // run past the buffer.
        out[length++] = static_cast<wchar_t>(d.cp);
        i += d.length;
    }
    out.resize(length);
    return out;
}

bool TextHelper::TryFromUtf8(std::string_view text, std::wstring& out)
{
    std::wstring result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Decoded d = DecodeUtf8(text, i);
        if (!d.ok)
            return false;
        result += static_cast<wchar_t>(d.cp);
        i += d.length;
    }
    // Assigned only after the whole text has decoded, so `out` keeps its old content on failure.
    out = std::move(result);
    return true;
}

bool TextHelper::IsValidUtf8(std::string_view text)
{
    for (std::size_t i = AsciiPrefix(text); i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            // Takes the fast path again after each non-ASCII stretch.
            i += AsciiPrefix(text.substr(i));
            continue;
        }
        const Decoded d = DecodeUtf8(text, i);
        if (!d.ok)
            return false;
        i += d.length;
    }
    return true;
}

bool TextHelper::IsValidCodePoint(wchar_t c)
{
    return IsScalarValue(static_cast<char32_t>(c));
}

std::u16string TextHelper::ToUtf16(std::wstring_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (wchar_t wc : text) {
        char32_t cp = static_cast<char32_t>(wc);
        if (!IsScalarValue(cp))
            cp = kReplacement;
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // The 20 bits left are split into two halves: U+1F600 leaves 0xF600, which gives D83D
            // and DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        }
    }
    return out;
}

std::wstring TextHelper::FromUtf16(std::u16string_view text)
{
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        // A high surrogate counts only with a low one right behind it; a half on its own becomes
        // U+FFFD.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            out += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            out += static_cast<wchar_t>(kReplacement);
        } else {
            out += static_cast<wchar_t>(u);
        }
    }
    return out;
}

std::wstring TextHelper::ToUpper(std::wstring_view text) { return MapText(text, Case::Upper); }

std::wstring TextHelper::ToLower(std::wstring_view text) { return MapText(text, Case::Lower); }

bool TextHelper::EqualsNoCase(std::wstring_view a, std::wstring_view b)
{
    // Sizes can be compared first because case mapping keeps the length.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (MapCase(a[i], Case::Lower) != MapCase(b[i], Case::Lower))
            return false;
    }
    return true;
}

bool TextHelper::IsBlank(wchar_t c)
{
    return c == L' ' || (c >= L'\t' && c <= L'\r') || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::wstring TextHelper::Trim(std::wstring_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return std::wstring(text.substr(first, last - first));
}

void TextHelper::ReplaceFirst(std::wstring& text, std::wstring_view from, std::wstring_view to)
{
    // An empty `from` is found at 0, so `to` is then inserted at the front.
    const std::size_t at = text.find(from);
    if (at != std::wstring::npos)
        text.replace(at, from.size(), to);
}

bool TextHelper::ToDouble(std::wstring_view text, double& value)
{
    std::wstring number = Trim(text);
    // Either separator is accepted, but not grouping: "138,90" parses as 138.9, while "1,234.5"
    // becomes "1.234.5" and is refused.
    std::replace(number.begin(), number.end(), L',', L'.');
    if (number.empty())
        return false;
    wchar_t* end = nullptr;
    const double parsed = std::wcstod(number.c_str(), &end);
    // The whole text must be used up, and "inf", "nan" or an overflow is refused; `value` is left
    // alone on failure.
    if (end != number.c_str() + number.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}
