#pragma once
#include "platform/Component.h"

// A box on the field that pays 1 to 4 rubies to the first shot that flies into it. The shot
// flies on. Each paying hit flips the run-wide ruby flag that some bosses read when they
// appear.
class RubyBox : public Component {
public:
    static constexpr const char* kTag = "RubyBox";
    static constexpr float kRadius = 0.36f;
    static constexpr int kMinPayout = 1, kMaxPayout = 4;
    // Long enough for the lid to burst open before the box goes.
    static constexpr float kRemoveDelay = 0.2f;

    int lastPayout = 0;
    bool HasPaid() const { return paid_; }

    void OnTriggerEnter(Object& other) override;
    void Update() override;
    void Draw(DrawList& out) const override;

private:
    void Pay();

    bool paid_ = false;
    float burst_ = 0;
    float idle_ = 0;
};
