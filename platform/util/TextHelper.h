#pragma once
#include <string>
#include <string_view>

// Text conversions at the program's edges. Inside the program every text is a
// std::wstring (UTF-32 on Linux); files, the network and windows speak UTF-8
// or UTF-16.
class TextHelper {
public:
    static std::string ToUtf8(std::wstring_view text);
    // Invalid sequences become U+FFFD.
    static std::wstring FromUtf8(std::string_view text);
    // Strict form: false on any invalid or overlong sequence or surrogate.
    static bool TryFromUtf8(std::string_view text, std::wstring& out);
    static bool IsValidUtf8(std::string_view text);
    // A Unicode scalar value: not a surrogate, not above U+10FFFF.
    static bool IsValidCodePoint(wchar_t c);

    static std::u16string ToUtf16(std::wstring_view text);
    // Unpaired surrogates become U+FFFD.
    static std::wstring FromUtf16(std::u16string_view text);

    static std::wstring ToUpper(std::wstring_view text);
    static std::wstring ToLower(std::wstring_view text);
    static bool EqualsNoCase(std::wstring_view a, std::wstring_view b);
    // Whitespace, including the Unicode spaces (no-break space and the like).
    static bool IsBlank(wchar_t c);
    static std::wstring Trim(std::wstring_view text);
    // The first `from` in `text` becomes `to`; a text without it stays as
    // it is.
    static void ReplaceFirst(std::wstring& text, std::wstring_view from, std::wstring_view to);
    // A number typed by the user: blanks around it, a comma or a point as the
    // decimal separator; false (value unchanged) unless the whole text is one
    // finite number.
    static bool ToDouble(std::wstring_view text, double& value);
};
