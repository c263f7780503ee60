/*
 * Stores a pen as four 32-bit values and rebuilds it from offsets 0, 4 and 12, so the order in
 * ToBytes fixes where FromBytes reads.
 */
#include "platform/ui/LogPenRecord.h"

#include "platform/ui/LittleEndian.h"

std::vector<std::uint8_t> LogPenRecord::ToBytes(const Pen& pen)
{
    std::vector<std::uint8_t> bytes;
    LittleEndian::Put32(bytes, static_cast<std::uint32_t>(pen.style));
    LittleEndian::Put32(bytes, static_cast<std::uint32_t>(pen.width));
    // Keeps the colour at offset 12; FromBytes skips this value.
    LittleEndian::Put32(bytes, 0);
    LittleEndian::Put32(bytes, pen.color);
    return bytes;
}

std::optional<Pen> LogPenRecord::FromBytes(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() != Size)
        return std::nullopt;
    return Pen{static_cast<int>(LittleEndian::Get32(bytes, 0)), static_cast<int>(LittleEndian::Get32(bytes, 4)),
               static_cast<COLORREF>(LittleEndian::Get32(bytes, 12))};
}
