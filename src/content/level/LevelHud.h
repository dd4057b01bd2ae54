#pragma once
#include "platform/Template.h"

class Scene;
class CProgress;
class Compliment;
class Object;
class ScoreNumber;

// The level's heads-up display: score, progress bar with its star marks, the praise word
// and the pause button, plus the floating texts and sparks that bonuses use.
class LevelHud {
public:
    // Fractions of the level's score target at which the three stars light.
    static constexpr float kStarMarks[] = {0.35f, 0.7f, 1.0f};

    struct Parts {
        ScoreNumber* score = nullptr;
        CProgress* progress = nullptr;
        Compliment* compliment = nullptr;
        // Where bonus sparks fly to.
        Object* scoreTarget = nullptr;
    };
    static Parts Build(Scene& scene);

    static Template BonusTextTemplate();
    static Template SparkTemplate();
};
