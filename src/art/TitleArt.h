#pragma once
#include "art/ArtSink.h"

// The game's name as a logo: round strokes in gold with a dark outline, on a gentle arch.
class TitleArt {
public:
    static constexpr int kWidth = 1100;
    static constexpr int kHeight = 240;
    static void Draw(const ArtSink& sink);
};
