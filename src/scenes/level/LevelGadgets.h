#pragma once

class MainController;
class Scene;
struct Attacks;

// Puts a level's gadgets on its field and HUD: the clock with its hurry-up warning and time
// bonuses, the countdown bomb, ruby boxes and the ultimate meter.
class LevelGadgets {
public:
    static void Build(Scene& scene, MainController& level, const Attacks& attacks);
};
