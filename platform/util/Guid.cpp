/*
 * Makes random identifiers and converts them to and from text. Both conversions walk the 36 text
 * positions, stepping over the dashes, while a second counter follows the hexadecimal digits, two
 * to a byte in array order. Writer and reader share the dash table, so they agree on the layout.
 */
#include "platform/util/Guid.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Where the dashes stand in the text without braces.
constexpr std::size_t kDashes[] = {8, 13, 18, 23};
// 32 digits and 4 dashes, without the braces.
constexpr std::size_t kTextLength = 36;

int HexValue(wchar_t c)
{
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

bool IsDashPosition(std::size_t i)
{
    return std::find(std::begin(kDashes), std::end(kDashes), i) != std::end(kDashes);
}

} // namespace

Guid Guid::Create()
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
    Guid guid;
    randombytes_buf(guid.bytes.data(), guid.bytes.size());
    // The version and variant bits overwrite 6 of the 128 random ones, leaving 122.
    guid.bytes[6] = static_cast<std::uint8_t>((guid.bytes[6] & 0x0F) | 0x40);   // version 4
    guid.bytes[8] = static_cast<std::uint8_t>((guid.bytes[8] & 0x3F) | 0x80);   // RFC 4122 variant
    return guid;
}

std::wstring Guid::Convert(const Guid& guid)
{
    static constexpr wchar_t kHex[] = L"0123456789ABCDEF";
    std::wstring text = L"{";
    std::size_t byte = 0;
    for (std::size_t i = 0; i < kTextLength; ++i) {
        if (IsDashPosition(i)) {
            text += L'-';
            continue;
        }
        // The counter advances per digit, not per byte: digits 0 and 1 both come from bytes[0],
        // high half first.
        const std::uint8_t value = guid.bytes[byte / 2];
        text += kHex[byte % 2 == 0 ? value >> 4 : value & 0x0F];
        ++byte;
    }
    return text + L'}';
}

bool Guid::Convert(std::wstring_view text, Guid& out)
{
    // Braces are removed only as a pair; a text with just one has 37 characters and fails the
    // length test.
    if (text.size() == kTextLength + 2 && text.front() == L'{' && text.back() == L'}')
        text = text.substr(1, kTextLength);
    if (text.size() != kTextLength)
        return false;
    Guid guid;
    std::size_t nibble = 0;
    for (std::size_t i = 0; i < kTextLength; ++i) {
        if (IsDashPosition(i)) {
            if (text[i] != L'-')
                return false;
            continue;
        }
        const int value = HexValue(text[i]);
        if (value < 0)
            return false;
        // Works because guid starts zeroed: "A7" first sets 0xA0, then adds 7.
        guid.bytes[nibble / 2] = static_cast<std::uint8_t>(guid.bytes[nibble / 2] | (nibble % 2 == 0 ? value << 4 : value));
        ++nibble;
    }
    // Assigned only after the whole text has passed, so a refused text leaves the caller's value
    // as it was.
    out = guid;
    return true;
}

bool Guid::IsNull() const
{
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}
