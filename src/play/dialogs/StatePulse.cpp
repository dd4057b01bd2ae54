/*
 * Scales an object up and back along half a sine wave while its animator is in the chosen state,
 * and holds the rest scale otherwise.
 */
#include "play/dialogs/StatePulse.h"

#include <cmath>
#include <numbers>

#include "platform/Animator.h"
#include "platform/Object.h"

void StatePulse::AddStates(Animator& a, const std::string& trigger, float seconds) {
    a.AddState("Rest");
    a.AddState(kDefaultState, seconds);
    a.AddState("Done");
    a.AddTransition({.from = "Rest", .to = kDefaultState, .trigger = trigger});
    a.AddTransition({.from = kDefaultState, .to = "Done", .exitTime = seconds});
}

void StatePulse::Start() {
    restScale_ = object().localScale;
}

void StatePulse::Update() {
    Animator* a = anim.Get();
    float grow = 0;
    if (a && a->IsInState(state)) {
        grow = amount * std::sin(std::numbers::pi_v<float> * a->NormalizedTime());
    }
    // Computed from the scale saved in Start, so growth does not pile up from frame to frame. With
    // amount 0.25 the peak, at half time, is 1.25 times.
    object().localScale = restScale_ * (1.f + grow);
}
