#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Vec3.h"

// Moves a block of the level's HUD, on the level's first frame, to whichever of its places
// hides the least of the level's track, and never the launcher: levels use the whole field,
// and a plate over the entry would hide the balls a player most needs to see.
class TrackAvoidance : public Component {
public:
    // The block's rectangle where it was built: centre and half extents, in world units.
    Vec3 centre;
    Vec3 halfSize;
    // Where the block may move, as offsets from where it was built, in order of preference.
    std::vector<Vec3> offsets{Vec3{}};

    // The index of the offset whose rectangle covers the fewest points of the paths.
    static size_t BestPlace(Vec3 centre, Vec3 halfSize, const std::vector<Vec3>& offsets,
                            const std::vector<std::vector<Vec3>>& paths, Vec3 launcher);

    void Start() override;
};
