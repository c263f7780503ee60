#pragma once
#include <string>
#include <string_view>

// File names are bytes, mostly UTF-8. Inside the program a name is text:
// each byte outside a valid UTF-8 sequence becomes the lone surrogate
// U+DC80 + (byte - 0x80), which no valid text holds, and turns back into
// that byte on the way out, so any name opens again. Shown as UTF-8
// (TextHelper::ToUtf8) such a byte reads as U+FFFD.
class PathBytes {
public:
    static std::wstring ToText(std::string_view bytes);
    static std::string FromText(std::wstring_view text);
};
