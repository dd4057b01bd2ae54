#pragma once
#include "art/ArtSink.h"

// What stands in the way of shots on boss levels, painted only for a level that has it (job
// "obstacles"): the sliding stone crate ("obstacles_crate"), the bomb barrel with its lit fuse
// ("obstacles_barrel"), the rising slab ("obstacles_slab"), the blinking energy wall
// ("obstacles_wall"), the hole's 21 darkening shades ("obstacles_hole_shade_0" to "_20") and
// a puff of the smoke that rises from a hole in danger ("obstacles_smoke").
class ObstacleArt {
public:
    static constexpr const char* kJob = "obstacles";
    static void Draw(const ArtSink& sink);
};
