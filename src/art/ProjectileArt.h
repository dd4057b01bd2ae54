#pragma once
#include "art/ArtSink.h"

// Boss shots, each readable at a glance: the iron cannon ball ("shot_cannon"), the green
// spinning disc of the curves ("shot_disc"), the flaming skull of the swerves ("shot_skull"),
// the kunai that seeks the chain ("shot_kunai"), the ice puck that slides to it
// ("shot_puck"), the ice shard ("shot_ice"), the red laser bolt ("shot_laser"), the orb with a
// white target ring that a shot can break ("shot_target"), the violet homing orb
// ("shot_homing"), the stone ("shot_stone"), and the teary face a struck launcher shows
// ("shot_hit_face"). The long ones point up.
class ProjectileArt {
public:
    static void Draw(const ArtSink& sink);
};
