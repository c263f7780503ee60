#pragma once
#include "platform/ui/Image.h"

#include <string_view>

// Reads PNG files into images.
class PngDecoder {
public:
    // The image in `data`, or a null image when there is none; a broken
    // file, or one claiming more than 16384 pixels a side or 32 Mi pixels,
    // is logged under `name`.
    static Image Decode(std::string_view data, std::string_view name);
    // The size in the header of `data`, without decoding it; false for data
    // Decode refuses at its header. Nothing is logged.
    static bool ReadSize(std::string_view data, int& width, int& height);
};
