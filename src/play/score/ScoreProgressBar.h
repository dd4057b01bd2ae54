#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec3.h"

class Object;

// The bar under the score that fills towards the level's target. Each mark on it is a star:
// reaching the mark's fraction of the target lights the star for good.
class ScoreProgressBar : public Component {
public:
    // Marks as fractions of the target, ascending, one per star.
    std::vector<float> targetsPercent;
    float maxProgress = 1000;
    // Star icons, one per mark; shown when their mark is reached.
    std::vector<Ref<Object>> stars;
    std::vector<bool> reachTargets;
    // Full width and height of the fill, in world units; the fill's width follows the score.
    float maxWidth = 2.0f;
    float height = 0.14f;
    float fillWidth = 0;

    float Current() const { return current; }
    void SetCurrent(float value);
    // Marks reached so far: the level's stars.
    int GetReachedTarget() const;
    // Where mark i sits, in world space.
    Vec3 MarkPosition(size_t i) const;

    void Awake() override;
    void Draw(DrawList& out) const override;

private:
    void UpdateBar();
    float current = 0;
};
