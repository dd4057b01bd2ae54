#pragma once
#include "boss/gadget/PlaySteps.h"
#include "chain/level/GadgetSection.h"
#include "platform/Component.h"

// A bomb that counts its digits down and ends the level when it reaches nothing: the digit n
// stays for n seconds, so a start of 6, 7 or 8 (the default three) ends the level 15, 21 or
// 28 seconds in, as a loss unless the level was already won.
class CountdownBomb : public Component {
public:
    static constexpr int kStartChoices = 3;
    static constexpr float kRadius = 0.42f;

    // The highest of the starts drawn from; set before the bomb starts.
    int highestStart = GadgetSection::kDefaultBombStart;

    // The digit on show, or -1 before the first.
    int Digit() const { return digit_; }
    bool HasGoneOff() const { return goneOff_; }

    void Start() override;
    void Update() override;
    void Draw(DrawList& out) const override;

private:
    void Next();

    PlaySteps steps_;
    int count_ = 0;
    int digit_ = -1;
    bool goneOff_ = false;
};
