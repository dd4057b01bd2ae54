#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec3.h"

class LevelScore;
class Object;

// The bar under the score that fills towards the level's target, with a star on each of the
// score's marks; a star lights when its mark is reached and stays lit. It only observes the
// level's LevelScore.
class ScoreProgressBar : public Component {
public:
    // Star icons, one per mark; shown when their mark is reached.
    std::vector<Ref<Object>> stars;
    // Full width and height of the fill, in world units; the fill's width follows the score.
    float maxWidth = 2.0f;
    float height = 0.14f;
    float fillWidth = 0;

    // Takes the score's marks and follows its changes while this bar lives.
    void Follow(LevelScore& score);
    // Where mark i sits, in world space.
    Vec3 MarkPosition(size_t i) const;

    void Draw(DrawList& out) const override;

private:
    void Show(const LevelScore& score);
    std::vector<float> marks_;
    std::vector<bool> lit_;
};
