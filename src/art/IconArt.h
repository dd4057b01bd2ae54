#pragma once
#include "platform/Image.h"

// The desktop icon: a curl of coloured balls with their symbols rolling round a dark tile, in
// the game's own look. Painted at each size rather than scaled, so the small ones stay crisp.
class IconArt {
public:
    static Image Paint(int size);
};
