/*
 * Converts file names between raw bytes and wide text without losing a byte. ToText decodes valid
 * UTF-8 and maps each other byte to its own lone surrogate; FromText reverses both.
 */
#include "platform/util/PathBytes.h"

#include "platform/util/TextHelper.h"

namespace {

// Stands for byte 0x80; byte 0xFF becomes 0xDCFF.
constexpr wchar_t kEscapedByteBase = 0xDC80;

// The length a UTF-8 sequence starting with `lead` claims; 1 for a byte that
// starts none.
std::size_t ClaimedLength(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 1;
}

} // namespace

std::wstring PathBytes::ToText(std::string_view bytes)
{
    std::wstring text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::wstring decoded;
        const std::size_t length = ClaimedLength(lead);
        if (lead < 0x80) {
            text += static_cast<wchar_t>(lead);
            ++i;
        } else if (i + length <= bytes.size() && TextHelper::TryFromUtf8(bytes.substr(i, length), decoded) &&
                   decoded.size() == 1) {
            text += decoded;
            i += length;
        } else {
            // Only one byte is consumed, so decoding resumes right after it. In "caf\xE9.txt" the
            // E9 claims three bytes, fails and becomes U+DCE9, and the dot is then read normally.
            text += static_cast<wchar_t>(kEscapedByteBase + lead - 0x80);
            ++i;
        }
    }
    return text;
}

std::string PathBytes::FromText(std::wstring_view text)
{
    const auto isEscaped = [](wchar_t c) { return c >= kEscapedByteBase && c < kEscapedByteBase + 0x80; };
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (isEscaped(text[i])) {
            bytes += static_cast<char>(text[i] - kEscapedByteBase + 0x80);
            ++i;
            continue;
        }
        // The run of plain text up to the next escaped byte, in one go.
        std::size_t end = i;
        while (end < text.size() && !isEscaped(text[end]))
            ++end;
        // Escaped bytes must stay out of this call, since ToUtf8 would replace them with U+FFFD.
        bytes += TextHelper::ToUtf8(text.substr(i, end - i));
        i = end;
    }
    return bytes;
}
