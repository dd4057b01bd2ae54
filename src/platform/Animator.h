#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Component.h"

// A small state machine with named states, triggers and bools. Drawing reads the current
// state and how long it has run; nothing here draws.
class Animator : public Component {
public:
    struct Transition {
        std::string from{};  // empty: from any state
        std::string to{};
        std::string trigger{};   // fires when set (and consumes it)
        std::string boolName{};  // or when this bool has `boolValue`
        bool boolValue = true;
        float exitTime = -1;  // or after this many seconds in `from`
    };

    void AddState(const std::string& name, float length = 0);
    void AddTransition(Transition t) { transitions_.push_back(std::move(t)); }
    void Play(const std::string& state);

    // A trigger takes its transition at once when one matches the current state; otherwise it
    // stays set until a state that uses it is reached.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;

    const std::string& CurrentState() const { return state_; }
    bool IsInState(const std::string& name) const { return state_ == name; }
    float StateTime() const { return stateTime_; }
    // Progress through the current state, 0 to 1 (1 for states without length).
    float NormalizedTime() const;

    void Update() override;

private:
    bool Matches(const Transition& t) const;
    bool TakeTransition();

    std::map<std::string, float> lengths_;
    std::vector<Transition> transitions_;
    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
    std::string state_;
    float stateTime_ = 0;
};
