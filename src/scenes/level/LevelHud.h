#pragma once
#include "platform/Template.h"

class Scene;
struct LevelDefinition;
class ScoreProgressBar;
class Praise;
class Object;
class ScoreLabel;

// The level's heads-up display: score, progress bar with the score's star marks, the praise word,
// the pause button and the fallen-ball count, plus the floating texts and sparks that
// bonuses use. Every block is built at its usual place and moved, once the level is known,
// to where it hides none of the level's track.
class LevelHud {
public:
    struct Parts {
        ScoreLabel* score = nullptr;
        ScoreProgressBar* progress = nullptr;
        Praise* compliment = nullptr;
        // Where bonus sparks fly to.
        Object* scoreTarget = nullptr;
    };
    static Parts Build(Scene& scene);
    // Lays out every HUD block of the scene for the level's geometry.
    static void Arrange(Scene& scene, const LevelDefinition& level);

    static Template BonusTextTemplate();
    static Template SparkTemplate();
};
