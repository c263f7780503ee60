#pragma once
#include "platform/ui/Image.h"

#include <string>

// Writes images as PNG files.
class PngEncoder {
public:
    // The PNG bytes of the image with its alpha; empty for a null image or
    // when encoding fails.
    static std::string Encode(const Image& image);
    // Encodes and writes the file atomically; false when either fails.
    static bool Save(const Image& image, const std::wstring& path);
};
