/*
 * Holds a current state and its running time, and moves between states by a list of transitions.
 * Setting a trigger checks the list at once; bools and exit times are checked on Update.
 */
#include "platform/Animator.h"

#include <algorithm>

#include "platform/GameTime.h"

void Animator::AddState(const std::string& name, float length) {
    lengths_[name] = length;
    // The first state added becomes the current one.
    if (state_.empty()) state_ = name;
}

void Animator::Play(const std::string& state) {
    state_ = state;
    // Playing the current state again restarts it.
    stateTime_ = 0;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float Animator::NormalizedTime() const {
    auto it = lengths_.find(state_);
    if (it == lengths_.end() || it->second <= 0) return 1.f;
    return std::min(1.f, stateTime_ / it->second);
}

// Only the first condition given counts: trigger, then bool, then exit time. A transition from any
// state never re-enters its own target, or a bool that stays true would restart it on every
// update.
bool Animator::Matches(const Transition& t) const {
    if (!t.from.empty() && t.from != state_) return false;
    if (!t.from.empty() || t.to != state_) {
        if (!t.trigger.empty()) return triggers_.count(t.trigger) > 0;
        if (!t.boolName.empty()) return GetBool(t.boolName) == t.boolValue;
        if (t.exitTime >= 0) return stateTime_ >= t.exitTime;
    }
    return false;
}

void Animator::SetTrigger(const std::string& name) {
    triggers_.insert(name);
    TakeTransition();
}

bool Animator::TakeTransition() {
    // The first match in order of adding wins, and one call takes at most one transition.
    for (const Transition& t : transitions_) {
        if (!Matches(t)) continue;
        if (!t.trigger.empty()) triggers_.erase(t.trigger);
        Play(t.to);
        return true;
    }
    return false;
}

void Animator::Update() {
    stateTime_ += GameTime::kDeltaTime;
    TakeTransition();
}
