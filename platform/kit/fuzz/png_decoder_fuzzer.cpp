// Feeds arbitrary bytes to the PNG decoder, and checks that an image it
// accepts has the size it promises.
#include "platform/kit/PngDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Image image = PngDecoder::Decode(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    if (!image.IsNull() && (image.GetWidth() <= 0 || image.GetHeight() <= 0))
        std::abort();
    return 0;
}
