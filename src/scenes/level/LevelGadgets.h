#pragma once

class LevelPlay;
class Scene;
struct LevelDefinition;

// Puts a level's gadgets on its field and HUD: the clock with its hurry-up warning and time
// bonuses, the countdown bomb, ruby boxes, the ice bomb and the ultimate meter.
class LevelGadgets {
public:
    static void Build(Scene& scene, LevelPlay& level, const LevelDefinition& definition);
};
