/*
 * Encodes images as PNG bytes in memory through libpng's simplified API and saves them by handing
 * the finished bytes to an atomic write, so a failed encoding never reaches the file.
 */
#include "platform/kit/PngEncoder.h"

#include "platform/util/OFiles.h"

#include <png.h>

#include <cstring>

std::string PngEncoder::Encode(const Image& image)
{
    if (image.IsNull())
        return {};
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.GetWidth());
    png.height = static_cast<png_uint_32>(image.GetHeight());
    // 0xAARRGGBB words are BGRA bytes on a little-endian machine.
    png.format = PNG_FORMAT_BGRA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call fills a buffer of
    // that size.
    if (png_image_write_to_memory(&png, nullptr, &size, 0, image.Bits(), 0, nullptr) == 0 || size == 0)
        return {};
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&png, bytes.data(), &size, 0, image.Bits(), 0, nullptr) == 0)
        return {};
    bytes.resize(size);
    return bytes;
}

bool PngEncoder::Save(const Image& image, const std::wstring& path)
{
    const std::string bytes = Encode(image);
    return !bytes.empty() && OFiles::WriteFileAtomic(path, bytes);
}
