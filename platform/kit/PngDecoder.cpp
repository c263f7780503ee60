#include "platform/kit/PngDecoder.h"

#include "platform/threading/Log.h"
#include "platform/util/TextHelper.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Larger images are refused before any memory is taken for them: a file of
// a few bytes can claim billions of pixels.
constexpr png_uint_32 kMaxSide = 16384;
constexpr std::uint64_t kMaxPixels = 32u << 20;

bool SizeAllowed(const png_image& png)
{
    return png.width <= kMaxSide && png.height <= kMaxSide &&
           std::uint64_t{png.width} * png.height <= kMaxPixels;
}

// The header of `data` read into `png`; false, with `png` freed, when it
// does not read.
bool BeginRead(png_image& png, std::string_view data)
{
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    return !data.empty() && png_image_begin_read_from_memory(&png, data.data(), data.size()) != 0;
}

} // namespace

bool PngDecoder::ReadSize(std::string_view data, int& width, int& height)
{
    png_image png;
    const bool read = BeginRead(png, data) && SizeAllowed(png);
    if (read) {
        width = static_cast<int>(png.width);
        height = static_cast<int>(png.height);
    }
    png_image_free(&png);
    return read;
}

Image PngDecoder::Decode(std::string_view data, std::string_view name)
{
    if (data.empty())
        return {};
    png_image png;
    if (BeginRead(png, data)) {
        if (!SizeAllowed(png)) {
            png_image_free(&png);
            Log::WriteError(L"Obraz " + TextHelper::FromUtf8(name) + L" jest za duży: " +
                                std::to_wstring(png.width) + L" x " + std::to_wstring(png.height),
                            L"Kit", L"PngDecoder::Decode", __LINE__);
            return {};
        }
        // BGRA in memory is 0xAARRGGBB in a little-endian word.
        png.format = PNG_FORMAT_BGRA;
        Image image(static_cast<int>(png.width), static_cast<int>(png.height));
        if (!image.IsNull() && png_image_finish_read(&png, nullptr, image.Bits(), 0, nullptr) != 0)
            return image;
    }
    Log::WriteError(L"Nie można odczytać obrazu " + TextHelper::FromUtf8(name) + L": " +
                        TextHelper::FromUtf8(png.message),
                    L"Kit", L"PngDecoder::Decode", __LINE__);
    png_image_free(&png);
    return {};
}
