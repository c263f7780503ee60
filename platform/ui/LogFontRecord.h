#pragma once
#include "platform/ui/Font.h"

#include <cstdint>
#include <optional>
#include <vector>

// The 92-byte font record settings keep (little-endian): height, width,
// escapement, orientation and weight as 32-bit values, italic, underline,
// strike-out, character set and four quality bytes, then the face name in
// 32 UTF-16 units ending in a zero.
class LogFontRecord {
public:
    static constexpr std::size_t Size = 92;

    static std::vector<std::uint8_t> ToBytes(const Font& font);
    // Nothing for a record of another size or a face without its ending zero.
    static std::optional<Font> FromBytes(const std::vector<std::uint8_t>& bytes);
};
