#pragma once
#include <string>

#include "platform/Component.h"

class LevelScore;

// The level's score as the HUD shows it. It only observes: every point goes to the level's
// LevelScore, which this label follows.
class ScoreLabel : public Component {
public:
    float textHeight = 0.34f;

    // Shows the score and follows its changes while this label lives.
    void Follow(LevelScore& score);
    // The number on screen.
    int Number() const { return number_; }

    void Draw(DrawList& out) const override;

private:
    void Show(int value);
    int number_ = 0;
    std::string shown_ = "0";
};
