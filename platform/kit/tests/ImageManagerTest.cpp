/*
 * Checks the PNG decoder on bytes written here with libpng, and how ImageManager finds icons in
 * strips. Icons are registered as a list of ids for one strip and size, and the position in that
 * list decides which square of the strip is returned. The last test gives two managers the same
 * strips and lets just one decode ahead, so the two ways of reading can be compared.
 */
#include "platform/kit/ImageManager.h"
#include "platform/kit/PngDecoder.h"

#include <gtest/gtest.h>

#include <png.h>

#include <array>
#include <cstring>
#include <string>

namespace {

// PNG bytes of a 2 x 1 image: opaque red, then half-transparent blue.
std::string TwoPixelPng()
{
    const std::array<std::uint8_t, 8> rgba = {255, 0, 0, 255, 0, 0, 255, 128};
    png_image png;
    // The simplified libpng interface wants the structure zeroed and its version set before use.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = 2;
    png.height = 1;
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer the call reports the size needed; the second call writes the file and stores
    // the size it used, to which the string is then cut.
    png_image_write_to_memory(&png, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::string bytes(size, '\0');
    EXPECT_NE(png_image_write_to_memory(&png, bytes.data(), &size, 0, rgba.data(), 0, nullptr), 0);
    bytes.resize(size);
    return bytes;
}

TEST(PngDecoderTest, ReadsPixelsWithAlphaAndRefusesBrokenFiles)
{
    const Image image = PngDecoder::Decode(TwoPixelPng(), "two.png");
    ASSERT_EQ(image.GetWidth(), 2);
    // Pixels read as alpha, red, green, blue from the top byte. The blue one keeps 0xFF beside
    // alpha 0x80, so colours are not multiplied by alpha.
    EXPECT_EQ(image.GetPixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(image.GetPixel(1, 0), 0x800000FFu);

    std::string truncated = TwoPixelPng();
    truncated.resize(truncated.size() / 2);
    EXPECT_TRUE(PngDecoder::Decode(truncated, "truncated.png").IsNull());
    EXPECT_TRUE(PngDecoder::Decode("not a png", "text.png").IsNull());
    EXPECT_TRUE(PngDecoder::Decode("", "empty.png").IsNull());
}

TEST(ImageManagerTest, IconsAreCutFromTheirStripAndAShortOrMissingStripGivesNone)
{
    ImageManager images;
    const std::array<unsigned, 3> ids = {10, 11, 12};
    images.SetIcons(500, ids, 16);
    images.SetStrip(500, Image(32, 16, 0xFF000000));
    const auto second = images.GetIconImage(11, 16);
    ASSERT_TRUE(second);
    // Id 11 is second in the list, so it starts at 1 x 16. Id 12 would need 32 to 48, beyond the
    // strip's width of 32.
    EXPECT_EQ(second->source, (CRect{16, 0, 32, 16}));
    EXPECT_FALSE(images.GetIconImage(12, 16)) << "the strip holds two icons only";
    EXPECT_FALSE(images.GetIconImage(11, 32)) << "no icon of that size";

    images.SetIcons(501, ids, 32);
    EXPECT_FALSE(images.GetIconImage(10, 32)) << "no such resource file";
}

// Strips read ahead give the icons that reading on first use gives: a
// resource strip's pixels, none for a missing file, and a strip set in
// place of its file after the read began.
TEST(ImageManagerTest, StripsDecodedAheadAreThoseReadOnFirstUse)
{
    const std::array<unsigned, 1> command = {33466};
    const std::array<unsigned, 1> missing = {10};
    ImageManager ahead;
    ImageManager onFirstUse;
    for (ImageManager* images : {&ahead, &onFirstUse}) {
        images->SetIcons(584, command, 16);
        images->SetIcons(585, command, 32);
        images->SetIcons(501, missing, 16);
    }
    ahead.DecodeAhead();
    // Set after the read ahead has begun, this strip has to win over the pixels decoded from its
    // file.
    ahead.SetStrip(585, Image(32, 32, 0xFF102030));

    const auto read = onFirstUse.GetIconImage(33466, 16);
    const auto readAhead = ahead.GetIconImage(33466, 16);
    ASSERT_TRUE(read);
    ASSERT_TRUE(readAhead);
    // The two managers are compared with each other, so the test does not depend on what the
    // picture looks like.
    EXPECT_EQ(readAhead->source, read->source);
    ASSERT_EQ(readAhead->strip->GetWidth(), read->strip->GetWidth());
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < read->strip->GetWidth(); ++x)
            ASSERT_EQ(readAhead->strip->GetPixel(x, y), read->strip->GetPixel(x, y)) << x << "," << y;
    EXPECT_FALSE(ahead.GetIconImage(10, 16));
    const auto set = ahead.GetIconImage(33466, 32);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->strip->GetPixel(5, 5), 0xFF102030u);
}

} // namespace
