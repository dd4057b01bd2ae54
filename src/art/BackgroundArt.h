#pragma once
#include <string>

#include "art/ArtSink.h"

// The four play-field backgrounds, 1136 x 640 (the design area at one pixel per design
// pixel): quiet gradients with a faint pattern each, so balls and paths stay the focus.
class BackgroundArt {
public:
    static constexpr int kWidth = 1136;
    static constexpr int kHeight = 640;
    static constexpr int kCount = 4;
    static void Draw(const ArtSink& sink);
    // One of them, "bg_<index>".
    static void DrawOne(int index, const ArtSink& sink);
    static std::string Name(int index);
};
