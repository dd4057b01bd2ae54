#pragma once
#include "chain/level/GadgetSection.h"
#include "platform/Component.h"

class ContactRules;

// A bomb that shows itself `delay` seconds into the level and burns its fuse down; when the
// fuse is spent it ices the chain balls within its blast for a moment. A shot that reaches its
// body first defuses it: the body bursts, nothing comes later, and the shot flies on. The fuse
// burns in seconds of play, standing still while the field is paused.
class IceBomb : public Component {
public:
    static constexpr const char* kTag = "Fire";
    static constexpr float kRadius = 0.45f;
    // How long the blast's ice and its burst stay.
    static constexpr float kBlastTime = 1.0f;
    static constexpr float kBurstTime = 1.0f;

    enum class State { Waiting, Burning, Defused, GoneOff };

    explicit IceBomb(const GadgetSection::IceBomb& setup)
        : delay(setup.delay), fuse(setup.fuse), blastRadius(setup.blastRadius) {}

    // The ball-side rule for the bomb's body.
    static void InstallContactRule(ContactRules& rules);

    float delay, fuse, blastRadius;
    // True until the fuse is spent, defused or not.
    bool live = true;
    float fuseLeft = 0;

    State GetState() const { return state_; }
    bool Burning() const { return state_ == State::Burning; }
    void Defuse();

    void Start() override;
    void Update() override;
    void Draw(DrawList& out) const override;

private:
    void Show();
    void GoOff();

    State state_ = State::Waiting;
    int waitSteps_ = 0;
    float age_ = 0;
};
