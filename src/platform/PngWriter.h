#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Image.h"

// Writes RGBA pictures as PNG files: enough of the format for screenshots and art sheets,
// so no image library is needed.
class PngWriter {
public:
    // The whole file in memory; empty when compression fails.
    static std::vector<uint8_t> Encode(const Image& image);
    // False (with a logged reason) when the picture is empty or the file cannot be written.
    static bool Save(const Image& image, const std::string& path);
};
