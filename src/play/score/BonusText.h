#pragma once
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

// A floating "+1000" where a bonus was earned. It rises and removes itself when its rise
// ends; whoever creates it drives the fade through OnUpdate. One that would start on a label
// still showing starts just above it instead, so both read.
class BonusText : public Component {
public:
    // Set by the creator before the first frame.
    std::string text;
    Color color{255, 240, 150};
    float height = 0.3f;
    float riseDistance = 0.6f;
    float riseTime = 1.0f;

    void OnUpdate(float value) { alpha_ = value; }
    void OnAnimationComplete();
    float Alpha() const { return alpha_; }
    const std::string& Shown() const { return shown_; }
    // About how wide the text is drawn: the digits of the bonus font are near square.
    float Width() const;

    void Start() override;
    void Draw(DrawList& out) const override;

private:
    // Moves the label up past every started label its box would overlap.
    void StackAboveOthers();

    std::string shown_;
    float alpha_ = 1;
};
