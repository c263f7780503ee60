#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Binary records kept in text settings: two upper-case hexadecimal digits
// per byte, in order.
class BinaryStringSerializer {
public:
    static std::wstring ConvertBinToText(const std::vector<std::uint8_t>& bytes);
    // Nothing for a text of odd length or with a character that is not a
    // hexadecimal digit (either case).
    static std::optional<std::vector<std::uint8_t>> ConvertTextToBin(const std::wstring& text);
};
