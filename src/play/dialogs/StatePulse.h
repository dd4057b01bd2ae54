#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec3.h"

class Animator;

// Swells its object and lets it settle back while an animator is in one state (the result's
// score when the count-up is done). The state's length is the pulse's length.
class StatePulse : public Component {
public:
    static constexpr const char* kDefaultState = "Pulse";

    Ref<Animator> anim;
    std::string state = kDefaultState;
    float amount = 0.25f;

    // A resting state, the pulse state reached by `trigger`, and back to rest.
    static void AddStates(Animator& a, const std::string& trigger, float seconds);

    void Start() override;
    void Update() override;

private:
    Vec3 restScale_{1, 1, 1};
};
