/*
 * Turns bytes into hexadecimal text and back, with both directions going digit by digit and
 * reserving the result's full size first.
 */
#include "platform/util/BinaryStringSerializer.h"

namespace {

// Takes either case; -1 marks a character that is no digit, which ConvertTextToBin turns into a
// refusal.
int DigitValue(wchar_t digit)
{
    if (digit >= L'0' && digit <= L'9')
        return digit - L'0';
    if (digit >= L'A' && digit <= L'F')
        return digit - L'A' + 10;
    if (digit >= L'a' && digit <= L'f')
        return digit - L'a' + 10;
    return -1;
}

} // namespace

std::wstring BinaryStringSerializer::ConvertBinToText(const std::vector<std::uint8_t>& bytes)
{
    static constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
    std::wstring text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        // High half first: 0x4F becomes "4F".
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> BinaryStringSerializer::ConvertTextToBin(const std::wstring& text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = DigitValue(text[i]);
        const int low = DigitValue(text[i + 1]);
        // One bad character discards the bytes gathered so far, so a caller never gets a partial
        // result. "4F" gives 4 * 16 + 15 = 79.
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}
