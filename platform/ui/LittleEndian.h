/*
 * Appends and reads 32-bit values lowest byte first, whatever the host's own byte order.
 */
#pragma once
#include <cstdint>
#include <vector>

// 32-bit little-endian values in byte records.
class LittleEndian {
public:
    static void Put32(std::vector<std::uint8_t>& bytes, std::uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
    // Bytes `at` to `at + 3` must exist; the callers compare the record's size before reading.
    static std::uint32_t Get32(const std::vector<std::uint8_t>& bytes, std::size_t at)
    {
        return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
               static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
    }
};
