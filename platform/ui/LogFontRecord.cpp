/*
 * Converts a Font to a fixed-size settings record and back. ToBytes appends the fields strictly in
 * order, so a field's offset follows from what was pushed before it, and FromBytes reads at those
 * same offsets; a change to one side needs the matching change in the other.
 */
#include "platform/ui/LogFontRecord.h"

#include "platform/ui/LittleEndian.h"

namespace {

// Five 32-bit values and eight single bytes come first: 5 * 4 + 8 = 28.
constexpr std::size_t kFaceAt = 28;
constexpr std::size_t kFaceUnits = 32;

} // namespace

std::vector<std::uint8_t> LogFontRecord::ToBytes(const Font& font)
{
    std::vector<std::uint8_t> bytes;
    LittleEndian::Put32(bytes, static_cast<std::uint32_t>(font.height));
    LittleEndian::Put32(bytes, 0); // width: from the height
    LittleEndian::Put32(bytes, 0); // escapement
    LittleEndian::Put32(bytes, 0); // orientation
    LittleEndian::Put32(bytes, static_cast<std::uint32_t>(font.weight));
    bytes.push_back(font.italic ? 1 : 0);
    bytes.push_back(font.underline ? 1 : 0);
    bytes.push_back(font.strikeOut ? 1 : 0);
    bytes.insert(bytes.end(), {1, 0, 0, 0, 0}); // default character set, precisions, quality, pitch
    // Only the units that fit before the ending zero; wider characters are dropped.
    std::size_t units = 0;
    for (wchar_t character : font.faceName) {
        if (units == kFaceUnits - 1 || character > 0xFFFF)
            break;
        bytes.push_back(static_cast<std::uint8_t>(character));
        bytes.push_back(static_cast<std::uint8_t>(character >> 8));
        ++units;
    }
    // Pads the unused face units with zeros, which also supplies the ending zero FromBytes
    // requires.
    bytes.resize(Size, 0);
    return bytes;
}

std::optional<Font> LogFontRecord::FromBytes(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() != Size)
        return std::nullopt;
    Font font;
    // A negative height survives the unsigned form: -12 is stored as 0xFFFFFFF4 and comes back as
    // -12.
    font.height = static_cast<int>(LittleEndian::Get32(bytes, 0));
    font.weight = static_cast<int>(LittleEndian::Get32(bytes, 16));
    font.italic = bytes[20] != 0;
    font.underline = bytes[21] != 0;
    font.strikeOut = bytes[22] != 0;
    font.faceName.clear();
    for (std::size_t unit = 0; unit < kFaceUnits; ++unit) {
        const wchar_t character = static_cast<wchar_t>(bytes[kFaceAt + unit * 2] | bytes[kFaceAt + unit * 2 + 1] << 8);
        if (character == 0)
            return font;
        font.faceName.push_back(character);
    }
    return std::nullopt;
}
