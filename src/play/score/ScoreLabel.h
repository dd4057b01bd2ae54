#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

class ScoreProgressBar;

// The level's score counter. Every point of a level arrives through AddScore, which also
// feeds the progress bar, so the bar and the number can never disagree.
class ScoreLabel : public Component {
public:
    static ScoreLabel* instance;

    Ref<ScoreProgressBar> progress;
    float textHeight = 0.34f;

    int Number() const { return _number; }
    void SetNumber(int value);
    void AddScore(int value);

    void Awake() override;
    void OnDestroy() override;
    void Draw(DrawList& out) const override;

private:
    int _number = 0;
    std::string shown_ = "0";
};
