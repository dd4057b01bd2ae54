#pragma once
#include <string>

#include "platform/Image.h"
#include "platform/PngWriter.h"

// Small pictures as the bytes of their files, for the promotion tests.
inline std::string PngBytes(int width, int height, Color fill = Color(200, 40, 90)) {
    auto bytes = PngWriter::Encode(Image(width, height, fill));
    return {bytes.begin(), bytes.end()};
}

// A PNG whose header claims a vast picture, followed by a few bytes of nothing.
inline std::string PngClaiming(unsigned width, unsigned height) {
    std::string png = PngBytes(4, 4);
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>((width >> (24 - 8 * i)) & 0xFF);
        png[20 + i] = static_cast<char>((height >> (24 - 8 * i)) & 0xFF);
    }
    return png;
}
