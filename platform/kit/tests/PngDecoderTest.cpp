/*
 * Checks that PngDecoder judges an image by the size in its header. The files are real ones from
 * PngEncoder with the width and height overwritten and the header checksum made to match, so the
 * size is what the decoder objects to first.
 */
#include "platform/kit/PngDecoder.h"
#include "platform/kit/PngEncoder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

std::uint32_t Crc32(std::string_view bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        // The mask is all ones when the lowest bit is set and zero otherwise, so the polynomial is
        // applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// A real PNG whose header claims another size (the header chunk follows
// the 8-byte signature: length, "IHDR", width, height, ..., CRC).
std::string WithClaimedSize(std::uint32_t width, std::uint32_t height)
{
    std::string bytes = PngEncoder::Encode(Image(2, 2, 0xFF112233u));
    PutBigEndian(bytes, 16, width);
    PutBigEndian(bytes, 20, height);
    // Done last, since the checksum covers the new sizes: 4 bytes of chunk type and 13 of data
    // from offset 12, which ends at 29, where the checksum is stored.
    PutBigEndian(bytes, 29, Crc32(std::string_view(bytes).substr(12, 17)));
    return bytes;
}

} // namespace

TEST(PngDecoderTest, ImagesClaimingTooManyPixelsAreRefusedBeforeReading)
{
    // Patching in the true size must leave a readable file; otherwise the refusals below would
    // prove nothing.
    const Image small = PngDecoder::Decode(WithClaimedSize(2, 2), "small.png");
    ASSERT_FALSE(small.IsNull()) << "the patched header is read as a header";
    EXPECT_EQ(small.GetPixel(1, 1), 0xFF112233u);

    // Without the limit the first would ask for 40 GB.
    const std::array<std::pair<std::uint32_t, std::uint32_t>, 3> huge{{{100000, 100000}, {2, 20000}, {8000, 8000}}};
    for (const auto& [width, height] : huge)
        EXPECT_TRUE(PngDecoder::Decode(WithClaimedSize(width, height), "huge.png").IsNull()) << width << "x" << height;
}

TEST(PngDecoderTest, TheSizeIsReadFromTheHeaderAsDecodeWouldTakeIt)
{
    int width = 0;
    int height = 0;
    ASSERT_TRUE(PngDecoder::ReadSize(WithClaimedSize(3, 5), width, height));
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 5);
    for (const std::string& refused : {WithClaimedSize(100000, 100000), std::string("not a picture"), std::string()})
        EXPECT_FALSE(PngDecoder::ReadSize(refused, width, height));
    // A refused header leaves both outputs untouched.
    EXPECT_EQ(width, 3) << "left as it was";
}
