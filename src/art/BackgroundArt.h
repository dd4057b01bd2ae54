#pragma once
#include <string>

#include "art/ArtSink.h"

// The play-field backgrounds, one for each chapter of the campaign, 1136 x 640 (the design
// area at one pixel per design pixel): quiet gradients with a faint pattern each, so balls
// and paths stay the focus, each in its own colour.
class BackgroundArt {
public:
    static constexpr int kWidth = 1136;
    static constexpr int kHeight = 640;
    static constexpr int kCount = 7;
    static void Draw(const ArtSink& sink);
    // One of them, "bg_<index>".
    static void DrawOne(int index, const ArtSink& sink);
    static std::string Name(int index);
};
