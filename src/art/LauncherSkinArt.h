#pragma once
#include "art/ArtSink.h"

class Canvas;

// The launcher's three skins, one per grade g: its base with fins, dome and ball cup
// ("launcher_<g>_base"), its barrel painted apart so the entrance can slide it out
// ("launcher_<g>_barrel") and the halo its idle pulse breathes ("launcher_<g>_glow"); plus the
// frost crust of a frozen launcher ("launcher_frost") and the muzzle flash ("launcher_flash").
// All are seen from above, pointing up, 240 pixels for 1.3 world units.
class LauncherSkinArt {
public:
    static constexpr int kGrades = 3;
    static constexpr int kSize = 240;

    static void Draw(const ArtSink& sink);
    // The first grade whole, barrel and base together: the launcher of the guide cards.
    static void PaintWhole(Canvas& c);
};
