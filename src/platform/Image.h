#pragma once
#include <cstdint>
#include <vector>

#include "platform/Color.h"

// An RGBA picture made in memory; art is drawn into these at start-up and handed to the renderer.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  // row-major, top row first

    Image() = default;
    Image(int w, int h, Color fill = Color(0, 0, 0, 0))
        : width(w), height(h), pixels(w * h, fill) {}
    Color& At(int x, int y) { return pixels[y * width + x]; }
    const Color& At(int x, int y) const { return pixels[y * width + x]; }
};
