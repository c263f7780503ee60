#pragma once
#include "platform/ui/Pen.h"

#include <cstdint>
#include <optional>
#include <vector>

// The 16-byte pen record settings keep: style, width across, width down
// (unused) and colour, four 32-bit little-endian values.
class LogPenRecord {
public:
    static constexpr std::size_t Size = 16;

    static std::vector<std::uint8_t> ToBytes(const Pen& pen);
    // Nothing for a record of another size.
    static std::optional<Pen> FromBytes(const std::vector<std::uint8_t>& bytes);
};
