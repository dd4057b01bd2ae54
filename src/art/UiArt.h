#pragma once
#include "art/ArtSink.h"

// Dialog panel, buttons, icons, stars, lock, ruby and coin.
class UiArt {
public:
    static void Draw(const ArtSink& sink);
};
